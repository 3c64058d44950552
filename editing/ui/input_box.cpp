/*
 * Builds a small modal question and hands back the typed text. InputBox creates the dialog on the
 * stack, runs it and reads the edit before the dialog is destroyed.
 */
#include "editing/ui/input_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/ui/named_control.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"

TInputBox::TInputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& text, QWidget* parent)
    : QDialog(parent),
      LPrompt(Named(new QLabel(ToQString(prompt)), "LPrompt")),
      EText(Named(new QLineEdit(ToQString(text)), "EText")),
      BOK(Named(new QPushButton(Utf8Text("OK")), "BOK")),
      BStorno(Named(new QPushButton(Utf8Text("Storno")), "BStorno")) {
  setObjectName("InputBox");
  setWindowTitle(ToQString(caption));
  // Enter in the edit presses this button.
  BOK->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BOK);
  buttons->addWidget(BStorno);
  // The widgets were made without a parent; this layout hands them to the dialog, which then
  // deletes them.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LPrompt);
  layout->addWidget(EText);
  layout->addLayout(buttons);
  connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
  EText->selectAll();
}

std::optional<AnsiString> InputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& text,
                                   QWidget* parent) {
  TInputBox box(caption, prompt, text, parent);
  // OK with an emptied edit gives an empty text, not none, so callers that need a value must test
  // for both.
  if (ExecuteModal(box) != QDialog::Accepted) return std::nullopt;
  return FromQString(box.EText->text());
}
