#include "platform/graphics/qt_string.h"

#include "platform/text/encoding.h"

QString ToQString(std::string_view ansi) {
  QString out;
  out.reserve(static_cast<qsizetype>(ansi.size()));
  for (char c : ansi) out.append(QChar(static_cast<char16_t>(Cp1250ToUnicode(static_cast<unsigned char>(c)))));
  return out;
}

AnsiString FromQString(const QString& typed) {
  // Accents that follow their letters (as some systems give file names and pasted text) are
  // composed first, so that they find their Windows-1250 letters.
  const QString text = typed.normalized(QString::NormalizationForm_C);
  AnsiString out;
  out.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text[i].unicode();
    if (QChar::isHighSurrogate(u)) {
      // Nothing outside the basic plane is in Windows-1250; skip the pair's second half.
      if (i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) ++i;
      out.push_back('?');
      continue;
    }
    const unsigned char b = UnicodeToCp1250(u);
    out.push_back(b != 0 || u == 0 ? static_cast<char>(b) : '?');
  }
  return out;
}
