// The media item's operations on the region's media stream.

#include "model/media_item.h"
#include "model/media_stream.h"
#include "platform/files/atomic_file.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"

namespace {

int32_t KindByExtension(const AnsiString& path, int32_t unchanged) {
  const AnsiString ext = LowerCase(ExtractFileExt(path));
  if (ext == ".jpg" || ext == ".jpeg") return mkWinterPhoto;
  if (ext == ".txt") return mkPlainText;
  if (ext == ".rtf") return mkRtfText;
  return unchanged;
}

}  // namespace

bool TData::AppendFile(TMediaStream& mediaStream, const AnsiString& path, int32_t id) {
  FILE* in = std::fopen(NativePath(path).c_str(), "rb");
  if (in == nullptr) return false;
  // Taken before the append, since the old end of the stream is where the new bytes begin.
  const int64_t offset = mediaStream.Size();
  const int64_t size = mediaStream.AppendFrom(in);
  std::fclose(in);
  // A negative size means failure, and no field has been set by then; an empty file passes with
  // size 0.
  if (size < 0) return false;
  Offset = offset;
  Size = size;
  // A path or file name already set survives, even when the bytes come from another file.
  if (SourcePath.empty()) SourcePath = path;
  if (FileName.empty()) FileName = ExtractFileName(path);
  ID = id;
  Kind = KindByExtension(path, Kind);
  return true;
}

bool TData::CutFromStream(std::unique_ptr<TMediaStream>& mediaStream) const {
  if (mediaStream == nullptr || !mediaStream->Holds(Offset, Size)) return false;
  std::unique_ptr<TMediaStream> rest = TMediaStream::Create();
  if (rest == nullptr) return false;
  const int64_t behind = Offset + Size;
  // Copies what lies before and behind the item. With 100 bytes and an item of 10 at offset 40,
  // bytes 0 to 39 and 50 to 99 make a stream of 90, and items from offset 50 on must then drop by
  // 10.
  if (!rest->AppendRange(*mediaStream, 0, Offset) ||
      !rest->AppendRange(*mediaStream, behind, mediaStream->Size() - behind)) {
    return false;
  }
  // Replaced only after both copies succeeded; this frees the old stream, so plain pointers to it
  // dangle.
  mediaStream = std::move(rest);
  return true;
}

bool TData::SaveToFile(const AnsiString& path, const TMediaStream* mediaStream) const {
  if (mediaStream == nullptr) return true;
  if (!mediaStream->Holds(Offset, Size)) return false;
  TAtomicFile file(path);
  // Leaving before Commit means the new file does not appear at path.
  if (!file.IsOpen() || !mediaStream->CopyRangeTo(Offset, Size, file.File())) return false;
  return file.Commit();
}
