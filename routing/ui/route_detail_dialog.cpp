/*
 * Edits or merely shows a route's name, difficulty, type and note in a modal dialog. Execute
 * copies the route into the widgets, runs the dialog and writes the values back only after OK
 * outside view mode, so cancelling leaves the route untouched. DialogResult carries the outcome
 * from the button handlers back to Execute, and viewMode_ also steers how Esc is handled. Key
 * presses on the combo boxes pass through an event filter that selects by first letter.
 */
#include "routing/ui/route_detail_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"
#include "preferences/ui/dialog_components.h"
#include "routing/ui/button_row.h"
#include "routing/route.h"
#include "routing/ui/route_icons.h"

TFDetailTrasy* FDetailTrasy = nullptr;

namespace {

constexpr int ViewMode = 2;
constexpr int IconSize = 16;

// Item i of a code table, with icon i - 1 and none for item 0.
template <std::size_t N>
void FillCodes(QComboBox& combo, const std::array<AnsiString, N>& names, const TImageList& icons) {
  combo.clear();
  combo.setIconSize(QSize(icons.Width(), icons.Height()));
  for (std::size_t i = 0; i < N; ++i) {
    // Item 3 shows icon 2. Items past the end of the icon list get an empty icon but are still
    // added, so an item's index stays equal to its code.
    const int icon = static_cast<int>(i) - 1;
    combo.addItem(icon >= 0 && icon < icons.Count() ? QIcon(ImageListPixmap(icons, icon)) : QIcon(),
                  ToQString(names[i]));
  }
}

}  // namespace

TFDetailTrasy::TFDetailTrasy(QWidget* parent)
    : QDialog(parent),
      LNazev(Named(new QLabel(Utf8Text("Název"), this), "LNazev")),
      ENazev(Named(new QLineEdit(this), "ENazev")),
      LNarocnost(Named(new QLabel(Utf8Text("Náročnost"), this), "LNarocnost")),
      CNarocnost(Named(new QComboBox(this), "CNarocnost")),
      LTypKola(Named(new QLabel(Utf8Text("Typ kola"), this), "LTypKola")),
      CTyp(Named(new QComboBox(this), "CTyp")),
      LPoznamka(Named(new QLabel(Utf8Text("Krátká poznámka"), this), "LPoznamka")),
      MPoznamka(Named(new QPlainTextEdit(this), "MPoznamka")),
      BOK(Named(new QPushButton(Utf8Text("&OK"), this), "BOK")),
      BStorno(Named(new QPushButton(Utf8Text("&Storno"), this), "BStorno")),
      ILNarocnost(IconSize, IconSize, devicePixelRatioF()),
      ILTyp(IconSize, IconSize, devicePixelRatioF()) {
  setObjectName("FDetailTrasy");
  setWindowTitle(Utf8Text("Detail trasy"));
  AddDifficultyIcons(ILNarocnost);
  AddBikeTypeIcons(ILTyp);
  // Tab moves on to the next field instead of typing a tab into the note.
  MPoznamka->setTabChangesFocus(true);
  MPoznamka->setFixedHeight(MPoznamka->fontMetrics().lineSpacing() * 4);
  BOK->setDefault(true);

  auto* grid = new QGridLayout;
  grid->addWidget(LNazev, 0, 0);
  grid->addWidget(ENazev, 0, 1);
  grid->addWidget(LNarocnost, 1, 0);
  grid->addWidget(CNarocnost, 1, 1);
  grid->addWidget(LTypKola, 2, 0);
  grid->addWidget(CTyp, 2, 1);
  grid->addWidget(LPoznamka, 3, 0, Qt::AlignTop);
  grid->addWidget(MPoznamka, 3, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(ButtonRow({BOK, BStorno}));

  // The bike type is not part of this edition's routes.
  LTypKola->hide();
  CTyp->hide();
  CNarocnost->installEventFilter(this);
  CTyp->installEventFilter(this);
  connect(BOK, &QPushButton::clicked, this, &TFDetailTrasy::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFDetailTrasy::BStornoClick);
}

bool TFDetailTrasy::Execute(TTrasa* route, int mode, TNazvyKonstant names) {
  // Clears the result of an earlier run; closing the dialog without OK leaves it false.
  DialogResult = false;
  // Any mode other than 2 edits.
  viewMode_ = mode == ViewMode;
  ENazev->setReadOnly(viewMode_);
  MPoznamka->setReadOnly(viewMode_);
  CNarocnost->setEnabled(!viewMode_);
  CTyp->setEnabled(!viewMode_);
  BStorno->setVisible(!viewMode_);
  // Filling clears the combos, so it must come before the current items are set below.
  FillCodes(*CNarocnost, names.DifficultyNames, ILNarocnost);
  FillCodes(*CTyp, names.RouteTypeNames, ILTyp);
  // Without a route the dialog is prepared but not shown, and the answer is the same as for a
  // cancel.
  if (route == nullptr) return false;
  ENazev->setText(ToQString(route->Name));
  // A code outside the table leaves the combo without a current item, at index -1.
  CNarocnost->setCurrentIndex(route->Difficulty);
  CTyp->setCurrentIndex(route->RouteType);
  MPoznamka->setPlainText(ToQString(route->Note));
  if (viewMode_)
    BOK->setFocus();
  else
    ENazev->setFocus();
  ExecuteModal(*this);
  // OK in view mode also returns true, but nothing is written back.
  if (DialogResult && !viewMode_) {
    route->Name = FromQString(ENazev->text());
    // An index of -1, no selection, is stored as code 0.
    route->Difficulty = std::max(0, CNarocnost->currentIndex());
    // The hidden combo still holds the type loaded above, so editing the other fields keeps it.
    route->RouteType = std::max(0, CTyp->currentIndex());
    route->Note = FromQString(MPoznamka->toPlainText());
  }
  return DialogResult;
}

// Selects the first item that begins with the typed character and tells whether there was one. The
// search starts from the top each time, so repeating a letter stays on the same item. Keys that
// produce no text, such as the arrows, return false and are left to the combo.
bool TFDetailTrasy::CNarocnostKeyPress(QComboBox& combo, const QString& typed) {
  if (typed.isEmpty()) return false;
  for (int i = 0; i < combo.count(); ++i) {
    if (combo.itemText(i).toLower().startsWith(typed.at(0))) {
      combo.setCurrentIndex(i);
      return true;
    }
  }
  return false;
}

void TFDetailTrasy::BOKClick() {
  // Set before accept; Execute reads it once the modal run has ended.
  DialogResult = true;
  accept();
}

// DialogResult keeps the false that Execute gave it, which makes this a cancel.
void TFDetailTrasy::BStornoClick() { reject(); }

bool TFDetailTrasy::eventFilter(QObject* watched, QEvent* event) {
  // Only the two combos get past the pointer test, so the cast to QComboBox below is valid.
  // Returning true swallows the key, while an unmatched one goes on to the combo.
  if (event->type() == QEvent::KeyPress && (watched == CNarocnost || watched == CTyp)) {
    // Our match stands; the combo's own search would move on from it.
    if (CNarocnostKeyPress(*static_cast<QComboBox*>(watched), static_cast<QKeyEvent*>(event)->text())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TFDetailTrasy::keyPressEvent(QKeyEvent* event) {
  // In view mode OK is the cancel button too: Esc closes through it.
  if (viewMode_ && event->key() == Qt::Key_Escape) {
    // Execute therefore returns true for Esc in view mode, whereas Esc while editing rejects the
    // dialog and returns false.
    BOKClick();
    return;
  }
  QDialog::keyPressEvent(event);
}
