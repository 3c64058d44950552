// Showing a media item's text in the memo or the rich-edit control of a form.

#include <QPlainTextEdit>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <string>

#include "model/media_item.h"
#include "model/media_stream.h"
#include "model/rtf_text.h"
#include "platform/graphics/qt_string.h"

namespace {

// Text files may break lines as DOS, Unix or old Macintosh did; the controls want "\n".
QString WithNewlines(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

void LoadRtf(QTextEdit& richEdit, const std::string& bytes) {
  richEdit.clear();
  QTextCursor cursor(richEdit.document());
  for (const TRtfRun& run : ReadRtfText(bytes)) {
    QTextCharFormat format;
    format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.Italic);
    format.setFontUnderline(run.Underline);
    cursor.insertText(WithNewlines(QString::fromStdU16String(run.Text)), format);
  }
  richEdit.moveCursor(QTextCursor::Start);
}

}  // namespace

bool TData::ShowText(QPlainTextEdit& memo, QTextEdit& richEdit, const TMediaStream* mediaStream) const {
  memo.hide();
  richEdit.hide();
  if (mediaStream == nullptr || !IsText()) return false;
  std::string bytes;
  if (!mediaStream->ReadRange(Offset, Size, bytes)) return false;
  if (Kind == mkPlainText) {
    memo.clear();
    memo.setPlainText(WithNewlines(ToQString(bytes)));
    memo.show();
  } else {
    LoadRtf(richEdit, bytes);
    richEdit.show();
  }
  return true;
}
