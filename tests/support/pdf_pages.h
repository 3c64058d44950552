#pragma once
// A PDF file as poppler-utils reads it: a page rendered to an image (pdftoppm), the text of
// every page (pdftotext) and the document's title and page count (pdfinfo).

#include <QImage>
#include <string>

// The page (1-based) at dpi; a null image when the tool failed.
QImage RenderedPdfPage(const std::string& pdf, int page, int dpi);
// The text in UTF-8, pages parted by form feeds; empty when the tool failed.
std::string PdfText(const std::string& pdf);
// A field of pdfinfo's report ("Title", "Pages"), as written there.
std::string PdfInfo(const std::string& pdf, const std::string& field);
