// The media item's operations on a media stream, over real files.

#include "model/media_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <utility>
#include <string>

#include "tests/platform/files/scratch_folder.h"
#include "model/media_item.h"

namespace {

// Gives each test an empty stream of its own and a scratch folder for the files that go in and
// out.
class MediaStreamFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    stream_ = TMediaStream::Create();
    ASSERT_NE(stream_, nullptr);
  }
  AnsiString File(const char* name, std::string_view bytes) {
    const AnsiString path = folder_ / name;
    WriteNative(path, bytes);
    return path;
  }
  // The whole stream as bytes.
  std::string Bytes(const TMediaStream& stream) {
    const AnsiString path = folder_ / "all.bin";
    FILE* out = std::fopen(path.c_str(), "wb");
    EXPECT_TRUE(stream.CopyRangeTo(0, stream.Size(), out));
    // Closing flushes the buffered bytes; read before that, the file could be short.
    std::fclose(out);
    return ReadNative(path);
  }

  TScratchFolder folder_;
  std::unique_ptr<TMediaStream> stream_;
};

TEST_F(MediaStreamFixture, AppendFileFillsTheItemAndItsKindByExtension) {
  TData photo;
  // The extension decides the kind whatever its case, so .JPEG counts as a photo. An empty
  // FileName is filled from the path.
  ASSERT_TRUE(photo.AppendFile(*stream_, File("Hrad.JPEG", "jpegbytes"), 4));
  EXPECT_EQ(photo.Offset, 0);
  EXPECT_EQ(photo.Size, 9);
  EXPECT_EQ(photo.ID, 4);
  EXPECT_EQ(photo.Kind, mkWinterPhoto);
  EXPECT_EQ(photo.FileName, "Hrad.JPEG");
  EXPECT_EQ(photo.SourcePath, folder_ / "Hrad.JPEG");

  TData doc;
  doc.FileName = "kept";
  // A name already set is kept, and an unknown extension still appends the bytes: doc starts at 9,
  // right after "jpegbytes".
  ASSERT_TRUE(doc.AppendFile(*stream_, File("x.doc", "doc"), 5));
  EXPECT_EQ(doc.Offset, 9);
  EXPECT_EQ(doc.Kind, mkUnknown);
  EXPECT_EQ(doc.FileName, "kept");
  EXPECT_EQ(Bytes(*stream_), "jpegbytesdoc");

  TData text;
  ASSERT_TRUE(text.AppendFile(*stream_, File("t.txt", ""), 6));
  EXPECT_EQ(text.Kind, mkPlainText);
  EXPECT_EQ(text.Size, 0);
}

TEST_F(MediaStreamFixture, AppendFileThatCannotBeReadChangesNothing) {
  TData item;
  item.ID = 1;
  // 9 is passed as the new ID, yet the item must keep 1: a failed append leaves its fields alone.
  EXPECT_FALSE(item.AppendFile(*stream_, folder_ / "missing.jpg", 9));
  EXPECT_FALSE(item.AppendFile(*stream_, folder_.Path(), 9));  // a folder opens but does not read
  EXPECT_EQ(item.ID, 1);
  EXPECT_EQ(item.Kind, mkUnknown);
  EXPECT_EQ(item.SourcePath, "");
  EXPECT_EQ(stream_->Size(), 0);
}

TEST_F(MediaStreamFixture, CutRemovesOnlyTheItemsBytes) {
  TData first, middle, last;
  ASSERT_TRUE(first.AppendFile(*stream_, File("1.txt", "AAA"), 1));
  ASSERT_TRUE(middle.AppendFile(*stream_, File("2.txt", "BB"), 2));
  ASSERT_TRUE(last.AppendFile(*stream_, File("3.txt", "CCCC"), 3));

  std::unique_ptr<TMediaStream> stream = TMediaStream::Create();
  // The cut is made on a copy, because it changes the stream it is given and stream_ serves the
  // later cuts as well.
  ASSERT_TRUE(stream->AppendRange(*stream_, 0, stream_->Size()));
  // middle covers bytes 3 and 4, so 0 to 2 and 5 to 8 remain. Other items are not adjusted: last
  // still says offset 5 although its bytes now start at 3.
  ASSERT_TRUE(middle.CutFromStream(stream));
  EXPECT_EQ(Bytes(*stream), "AAACCCC");

  // The edge cases: nothing lies before first and nothing behind last.
  for (const TData* item : {&first, &last}) {
    std::unique_ptr<TMediaStream> copy = TMediaStream::Create();
    ASSERT_TRUE(copy->AppendRange(*stream_, 0, stream_->Size()));
    ASSERT_TRUE(item->CutFromStream(copy));
    EXPECT_EQ(Bytes(*copy), item == &first ? "BBCCCC" : "AAABB");
  }
}

TEST_F(MediaStreamFixture, CutOfBytesOutsideTheStreamLeavesItAlone) {
  TData item;
  ASSERT_TRUE(item.AppendFile(*stream_, File("a.txt", "abc"), 1));
  // CutFromStream takes the owning pointer itself, so a refused cut must leave the same stream
  // object in it.
  TMediaStream* before = stream_.get();
  // Against 3 bytes: an end past the stream, a negative offset, a negative size, and an offset
  // where adding the size would overflow int64_t.
  const std::initializer_list<std::pair<int64_t, int64_t>> ranges = {{2, 5}, {-1, 1}, {0, -1}, {INT64_MAX, 1}};
  for (auto [offset, size] : ranges) {
    item.Offset = offset;
    item.Size = size;
    EXPECT_FALSE(item.CutFromStream(stream_));
    EXPECT_EQ(stream_.get(), before);
  }
  std::unique_ptr<TMediaStream> none;
  EXPECT_FALSE(item.CutFromStream(none));
  EXPECT_EQ(Bytes(*stream_), "abc");
}

TEST_F(MediaStreamFixture, SaveToFileWritesTheItemsBytesOrNothing) {
  TData first, second;
  ASSERT_TRUE(first.AppendFile(*stream_, File("1.txt", "one"), 1));
  ASSERT_TRUE(second.AppendFile(*stream_, File("2.txt", "two!"), 2));
  const AnsiString target = folder_ / "out.txt";
  ASSERT_TRUE(second.SaveToFile(target, stream_.get()));
  EXPECT_EQ(ReadNative(target), "two!");

  second.Size = 100;  // a record pointing past the stream's end
  // The range is refused without harming the target, so the earlier "two!" survives.
  EXPECT_FALSE(second.SaveToFile(target, stream_.get()));
  EXPECT_EQ(ReadNative(target), "two!");
  EXPECT_FALSE(first.SaveToFile(folder_ / "no/such/folder.txt", stream_.get()));

  const AnsiString untouched = folder_ / "never.txt";
  // Without a stream the call reports success yet creates no file.
  EXPECT_TRUE(first.SaveToFile(untouched, nullptr));
  EXPECT_FALSE(std::filesystem::exists(untouched));
}

TEST_F(MediaStreamFixture, ReadRangeGivesTheBytesOrNothing) {
  TData first, second;
  ASSERT_TRUE(first.AppendFile(*stream_, File("1.txt", "one"), 1));
  ASSERT_TRUE(second.AppendFile(*stream_, File("2.txt", "two!"), 2));
  std::string bytes = "old";
  ASSERT_TRUE(stream_->ReadRange(second.Offset, second.Size, bytes));
  EXPECT_EQ(bytes, "two!");
  ASSERT_TRUE(stream_->ReadRange(2, 0, bytes));
  EXPECT_EQ(bytes, "");

  // The stream holds 7 bytes, so offset 3 with size 5 ends one byte too far. A refused read
  // empties the string instead of keeping "old".
  const std::initializer_list<std::pair<int64_t, int64_t>> outside = {{3, 5}, {-1, 1}, {0, -1}, {INT64_MAX, 1}};
  for (auto [offset, size] : outside) {
    bytes = "old";
    EXPECT_FALSE(stream_->ReadRange(offset, size, bytes));
    EXPECT_EQ(bytes, "");
  }
  // A read between appends still finds the appended bytes where they were put.
  ASSERT_TRUE(stream_->ReadRange(0, 3, bytes));
  TData third;
  // The read before stopped at byte 3, but the append must land at 7, behind "two!".
  ASSERT_TRUE(third.AppendFile(*stream_, File("3.txt", "three"), 3));
  ASSERT_TRUE(stream_->ReadRange(third.Offset, third.Size, bytes));
  EXPECT_EQ(bytes, "three");
}

}  // namespace
