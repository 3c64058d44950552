/*
 * Shows a modal message and returns the number of the chosen answer. Execute stores the request in
 * members, showing the dialog calls setVisible, and that runs FormShow to lay everything out from
 * those members. FormShow also presets Result with the answer for a closed window, and the button
 * handlers overwrite it before accepting. The same object can therefore be executed again with
 * another text, kind or button set.
 */
#include "model/ui/message_box.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "model/constants.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "platform/ui/screen_dpi.h"

TFZprava* FZprava = nullptr;

namespace {

// Windows-1250 captions.
struct TButtonCaptions {
  const char* Yes;
  const char* No;
  const char* All;
};
// The literal is split before "e" because a hex escape takes every hex digit that follows and
// would swallow the letter.
constexpr TButtonCaptions CzechCaptions{"&Ano", "&Ne", "&V\x9A" "e"};
constexpr TButtonCaptions SlovakCaptions{"&\xC1no", "&Nie", "&V\x9A" "e"};
constexpr TButtonCaptions EnglishCaptions{"&Yes", "&No", "&All"};
constexpr const char* CancelCaption = "&Storno";
constexpr const char* OkCaption = "&OK";

// The interface language is read anew each time, as the settings dialog may have changed it.
const TButtonCaptions& CaptionsOfLanguage() {
  // A missing setting falls back to Czech, while a value that matches neither name below gives
  // English.
  const AnsiString language = TRegIniFile(RegistryKeyPath).ReadString("Prostredi", "Jazyk", "\xC8" "esky");
  if (language == "\xC8" "esky") return CzechCaptions;
  if (language == "Slovensky") return SlovakCaptions;
  return EnglishCaptions;
}

// Indexed by Kind, so the order must follow the kind numbers, as must the captions array in
// FormShow.
const char* const SymbolFiles[] = {"message_question.svg", "message_warning.svg", "message_error.svg",
                                   "message_information.svg"};

}  // namespace

TFZprava::TFZprava(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      QuestionCaption("Dotaz"),
      WarningCaption("Varov\xE1n\xED"),
      ErrorCaption("Chyba"),
      InfoCaption("Informace"),
      LText(new QLabel(this)),
      Panel(new QLabel(this)),
      B1(new QPushButton(this)),
      B2(new QPushButton(this)),
      B3(new QPushButton(this)) {
  setObjectName("FZprava");
  LText->setObjectName("LText");
  LText->setWordWrap(true);
  LText->setTextFormat(Qt::PlainText);  // messages quote names and paths, never markup
  LText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Panel->setObjectName("Panel");
  Panel->setAlignment(Qt::AlignCenter);
  const std::pair<QPushButton*, const char*> buttons[] = {{B1, "B1"}, {B2, "B2"}, {B3, "B3"}};
  for (const auto& [button, name] : buttons) {
    button->setObjectName(name);
    button->setProperty("Tag", -1);  // the language file leaves the captions alone
  }
  connect(B1, &QPushButton::clicked, this, &TFZprava::B1Click);
  connect(B2, &QPushButton::clicked, this, &TFZprava::B2Click);
  connect(B3, &QPushButton::clicked, this, &TFZprava::B3Click);
}

int TFZprava::Execute(const AnsiString& text, int kind, int buttons) {
  Buttons = buttons >= 0 && buttons <= 3 ? buttons : 0;
  Kind = kind >= 0 && kind <= 3 ? kind : 3;
  LText->setText(ToQString(text));
  // Result comes out of this call: FormShow presets it on showing, so a box closed without a click
  // still has an answer for its own button set.
  ExecuteModal(*this);
  return Result;
}

void TFZprava::B1Click() {
  Result = 0;
  accept();
}

void TFZprava::B2Click() {
  Result = 1;
  accept();
}

void TFZprava::B3Click() {
  // The third button is All in set 3 and Cancel in set 1, hence the two answers.
  Result = Buttons == 3 ? 3 : 2;
  accept();
}

// The isVisible test keeps a repeated show of an open box from laying it out again and resetting
// Result.
void TFZprava::setVisible(bool visible) {
  // Laid out before showing, so that the dialog is centred at its final size.
  if (visible && !isVisible()) FormShow();
  QDialog::setVisible(visible);
}

void TFZprava::FormShow() {
  const int ppi = ScreenPixelsPerInch(this);
  const auto px = [ppi](int size96) { return ScaleFrom96(size96, ppi); };
  const int g = ppi * 10 / 96;

  QFont font("Tahoma");
  // Turns 8 points into pixels, rounded to the nearest: 96 ppi gives 804 / 72 = 11, 144 ppi gives
  // 1188 / 72 = 16.
  font.setPixelSize(std::max(1, (8 * ppi + 36) / 72));
  // Must come before the measuring below, since the label takes its font from the dialog.
  setFont(font);
  Panel->setGeometry(px(10), px(10), px(50), px(50));
  for (QPushButton* button : {B1, B2, B3}) button->resize(px(75), px(25));

  // The label keeps its design width unless a word needs more, within its limits, and takes
  // the height of the wrapped text.
  const QFontMetrics metrics(LText->font());
  const QString text = LText->text();
  // Wrapping at the design width leaves only an overlong word to make the rectangle wider; the
  // huge height keeps the measurement from being limited.
  const int natural =
      metrics.boundingRect(QRect(0, 0, px(200), 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, text).width();
  const int width = std::clamp(natural, px(200), px(300));
  const int wrapped = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, text).height();
  const int height = std::clamp(wrapped, px(13), px(300));
  LText->setGeometry(px(70), px(10), width, height);

  int clientHeight = ppi * 103 / 96;
  int buttonTop = ppi * 70 / 96;
  // Text taller than the symbol pushes the buttons down. At 96 ppi, a text 100 high puts them at
  // 120 in a client area of 30 + 100 + 25 = 155.
  if (height > Panel->height()) {
    clientHeight = 3 * g + height + B1->height();
    buttonTop = 2 * g + height;
  }
  const int clientWidth = Panel->width() + width + 3 * g;
  setFixedSize(clientWidth, clientHeight);

  const AnsiString* const captions[] = {&QuestionCaption, &WarningCaption, &ErrorCaption, &InfoCaption};
  setWindowTitle(ToQString(*captions[Kind]));
  TImageList symbols(Panel->width(), Panel->height(), devicePixelRatioF());
  symbols.AddSvgFile(ProgramIconFolder() + SymbolFiles[Kind]);
  Panel->setPixmap(ImageListPixmap(symbols, 0));

  const TButtonCaptions& language = CaptionsOfLanguage();
  const int w = B1->width();
  // Sets 1 and 3 both use three buttons; only the third one's caption and answer differ.
  const int count = Buttons == 0 ? 1 : (Buttons == 2 ? 2 : 3);
  // Centres the visible row: at 96 ppi three buttons take 3 * 75 + 2 * 10 = 245, so a client width
  // of 280 leaves 17 on the left.
  const int left = (clientWidth - (count * w + (count - 1) * g)) / 2;
  QPushButton* const row[] = {B1, B2, B3};
  for (int i = 0; i < 3; ++i) {
    row[i]->move(left + i * (w + g), buttonTop);
    row[i]->setVisible(i < count);
    // Enter then presses the first button, which is OK or Yes.
    row[i]->setDefault(i == 0);
  }
  B1->setText(ToQString(Buttons == 0 ? OkCaption : language.Yes));
  B2->setText(ToQString(language.No));
  B3->setText(ToQString(Buttons == 3 ? language.All : CancelCaption));
  // What Esc presses and what closing the window answers. Esc in the Yes/No/All set says No:
  // an accidental Esc must never agree to every remaining question.
  switch (Buttons) {
    case 0: cancelButton_ = B1; Result = 0; break;
    case 1: cancelButton_ = B3; Result = 2; break;
    case 2: cancelButton_ = B2; Result = 1; break;
    default: cancelButton_ = B2; Result = 1; break;
  }
  B1->setFocus();
}

void TFZprava::keyPressEvent(QKeyEvent* event) {
  // Esc goes through the button's click, so its handler sets Result just as a mouse click would:
  // in set 1 that is B3 and answer 2. Other keys, and Esc with a modifier, go to QDialog.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cancelButton_ != nullptr) {
    cancelButton_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}
