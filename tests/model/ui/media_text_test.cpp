// A media item's text shown in a form's memo or rich-edit control, looked at while the form
// is up.

#include <gtest/gtest.h>

#include <QDialog>
#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "model/media_item.h"
#include "model/media_stream.h"
#include "platform/ui/modal.h"
#include "tests/model/media_item_bytes.h"

namespace {

// A form with the two controls the forms that show media texts have.
class MediaText : public ::testing::Test {
 protected:
  void SetUp() override {
    stream_ = TMediaStream::Create();
    ASSERT_NE(stream_, nullptr);
    // The names match those of the controls on the real forms, as the fixture's variables do.
    MText->setObjectName("MText");
    RtfText->setObjectName("RtfText");
    auto* layout = new QVBoxLayout(&form_);
    layout->addWidget(MText);
    layout->addWidget(RtfText);
  }

  // Appends the bytes to the fixture's stream and gives the item that refers to them, so stream_
  // must be the one passed to Show for the item to be found.
  TData Item(int32_t kind, std::string_view bytes) { return AppendItem(*stream_, kind, bytes); }

  // Shows the form with the item's text; what the user saw is kept.
  bool Show(const TData& item, const TMediaStream* stream) {
    // ShowText fills and shows or hides the controls before the form is up. Its result is kept and
    // returned only after the form has closed.
    const bool shown = item.ShowText(*MText, *RtfText, stream);
    // The look is recorded inside the hook because isVisible is true just while the form itself is
    // on screen; after the dialog closes both controls would count as hidden.
    TModalHookScope hook([&](QDialog& dialog) {
      memoVisible = MText->isVisible();
      richVisible = RtfText->isVisible();
      memoText = MText->toPlainText();
      richText = RtfText->toPlainText();
      dialog.accept();
    });
    EXPECT_EQ(ExecuteModal(form_), QDialog::Accepted);
    return shown;
  }

  std::unique_ptr<TMediaStream> stream_;
  QDialog form_;
  // Both controls are children of form_, which deletes them. They are declared after it because
  // their initializers need a constructed parent.
  QPlainTextEdit* MText = new QPlainTextEdit(&form_);
  QTextEdit* RtfText = new QTextEdit(&form_);
  bool memoVisible = false;
  bool richVisible = false;
  QString memoText;
  QString richText;
};

TEST_F(MediaText, PlainTextShowsInTheMemoInCzech) {
  // Texts left in both controls show that the new text replaces the earlier one.
  RtfText->setPlainText("earlier");
  MText->setPlainText("earlier");
  // Lines broken as on DOS, old Macintosh and Unix.
  ASSERT_TRUE(Show(Item(mkPlainText, "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n\xFAp\xECl\r\xEF\xE1"
                                     "belsk\xE9 \xF3" "dy\n"),
                   stream_.get()));
  EXPECT_TRUE(memoVisible);
  EXPECT_FALSE(richVisible);
  EXPECT_EQ(memoText, QString::fromUtf8("Příliš žluťoučký kůň\núpěl\nďábelské ódy\n"));
  // The three kinds of break, CR LF, CR alone and LF alone, count as one break each; CR LF taken
  // as two would give five blocks.
  EXPECT_EQ(MText->document()->blockCount(), 4) << "three lines and the empty one after the last break";
}

TEST_F(MediaText, RtfShowsFormattedInTheRichEdit) {
  const TData item = Item(mkRtfText,
                          "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 Calibri;}}"
                          "\\f0 Chata \\b Ch\\'f8ibsk\\'e1\\b0\\par dal\\'9a\\'ed}");
  ASSERT_TRUE(Show(item, stream_.get()));
  EXPECT_FALSE(memoVisible);
  EXPECT_TRUE(richVisible);
  EXPECT_EQ(richText, QString::fromUtf8("Chata Chřibská\ndalší"));
  const QTextBlock first = RtfText->document()->firstBlock();
  QTextCursor at(first);
  // A cursor's charFormat describes the character before it, so position 1 looks at the C of
  // "Chata". "Chata " is six characters long, so position 8 below looks at the h of "Chřibská",
  // inside the bold part.
  at.setPosition(first.position() + 1);
  EXPECT_NE(at.charFormat().fontWeight(), QFont::Bold) << "Chata";
  at.setPosition(first.position() + 8);
  EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold) << "Chřibská";
}

TEST_F(MediaText, PhotosUnreadableItemsAndNoStreamShowNeither) {
  TData photo = Item(mkWinterPhoto, "jpeg");
  TData outside = Item(mkPlainText, "text");
  outside.Size += 100;  // past the stream's end
  TData text = Item(mkPlainText, "text");
  // The null pointer is cast so that all three pairs have the same type, which the list in a
  // range-based for needs.
  for (auto [item, stream] : {std::pair{&photo, stream_.get()}, std::pair{&outside, stream_.get()},
                              std::pair{&text, static_cast<TMediaStream*>(nullptr)}}) {
    // Shown anew in each round, so that a control hidden by the previous item cannot make this one
    // pass.
    MText->show();
    RtfText->show();
    EXPECT_FALSE(Show(*item, stream));
    EXPECT_FALSE(memoVisible);
    EXPECT_FALSE(richVisible);
  }
}

}  // namespace
