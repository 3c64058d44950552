/*
 * Runs the poppler tools through the shell. Text and document fields come back through a pipe, a
 * page through a temporary PNG file that is deleted once loaded.
 */
#include "tests/support/pdf_pages.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/files/folders.h"

namespace {

// Keeps blanks and $ from the shell; the path itself must not contain a single quote.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// What the command wrote to its standard output; empty when it failed.
std::string Output(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return text;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
  // Text already read is dropped if the command ends with an error.
  return pclose(pipe) == 0 ? text : std::string();
}

}  // namespace

QImage RenderedPdfPage(const std::string& pdf, int page, int dpi) {
  const std::string stem = PrivateTempFolder() + "pdf_page";
  // With -singlefile the tool adds no page number, so the output is exactly stem + ".png".
  const std::string command = "pdftoppm -r " + std::to_string(dpi) + " -png -f " + std::to_string(page) + " -l " +
                              std::to_string(page) + " -singlefile " + Quoted(pdf) + " " + Quoted(stem);
  if (std::system(command.c_str()) != 0) return QImage();
  QImage image(QString::fromStdString(stem + ".png"));
  std::remove((stem + ".png").c_str());
  return image;
}

std::string PdfText(const std::string& pdf) { return Output("pdftotext -enc UTF-8 " + Quoted(pdf) + " - 2>/dev/null"); }

std::string PdfInfo(const std::string& pdf, const std::string& field) {
  std::istringstream report(Output("pdfinfo -enc UTF-8 " + Quoted(pdf) + " 2>/dev/null"));
  std::string line;
  while (std::getline(report, line)) {
    // The colon keeps "Page" from matching "Pages:".
    if (line.rfind(field + ":", 0) != 0) continue;
    const size_t value = line.find_first_not_of(' ', field.size() + 1);
    return value == std::string::npos ? std::string() : line.substr(value);
  }
  return {};
}
