/*
 * Builds one fixed-size window by hand and shows it in two ways. The constructor places the
 * controls and ends with FormCreate, which fills in the version, date and web address. Execute
 * then either hides the credits, link and button and shows the window without waiting, or fills
 * the credits from the catalogue's headers and runs modally. Clicks on the web address arrive
 * through eventFilter, because a plain label has no click signal.
 */
#include "shell/about_box.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTextBlockFormat>
#include <QTextCursor>

#include "model/constants.h"
#include "model/program_folders.h"
#include "platform/files/native_path.h"
#include "platform/graphics/qt_string.h"
#include "platform/shell/desktop_shell.h"
#include "platform/ui/modal.h"
#include "preferences/service_addresses.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/catalogue.h"
#include "shell/about_credits.h"

TFAbout* FAbout = nullptr;

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// No layout manages these labels, so each is sized to its text here; one created empty must be
// sized again when its text is set.
QLabel* Label(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(x, y);
  label->adjustSize();
  return label;
}

// A picture of the program folder drawn at the label's size; an empty label without it.
QLabel* Picture(QWidget* parent, const char* name, const char* file, QRect at) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(at);
  QSvgRenderer svg(QString::fromStdString(NativePath(ProgramFolder() + file)));
  if (svg.isValid()) {
    // The pixmap is made in device pixels: at a ratio of 2 the 150 by 285 logo gets 300 by 570.
    // Setting the ratio on the pixmap lets the drawing below go on in label units.
    QPixmap pixmap(at.size() * label->devicePixelRatioF());
    pixmap.setDevicePixelRatio(label->devicePixelRatioF());
    // A new pixmap has undefined contents, and transparent parts of the picture would show them.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(at.size())));
    // Painting must have ended before the pixmap is handed to the label.
    painter.end();
    label->setPixmap(pixmap);
  }
  return label;
}

}  // namespace

TFAbout::TFAbout(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog),
      Shape1(new QWidget(this)),
      ILogo(Picture(this, "ILogo", "about_logo.svg", QRect(8, 8, 150, 285))),
      INazev(Picture(this, "INazev", "about_title.svg", QRect(166, 12, 248, 58))),
      LVerze(Label(this, "LVerze", Text("Verze"), 170, 90)),
      LVer(Label(this, "LVer", QString(), 250, 90)),
      LVytvoreno(Label(this, "LVytvoreno", Text("Vytvořeno"), 170, 110)),
      LDatum(Label(this, "LDatum", QString(), 250, 110)),
      LAdresaWebu(Label(this, "LAdresaWebu", QString(), 170, 135)),
      LTym(Label(this, "LTym", Text("Autorský tým"), 170, 160)),
      MVyplatniListina(new QPlainTextEdit(this)),
      BZavrit(new QPushButton(Text("&Zavřít"), this)) {
  setObjectName("FAbout");
  setWindowTitle(Text("O programu"));
  setFixedSize(422, 301);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  Shape1->setObjectName("Shape1");
  Shape1->setGeometry(0, 0, 422, 301);
  Shape1->setStyleSheet("#Shape1 { border: 1px solid #1f4e79; background: white; }");
  // The frame covers the whole window, so it has to lie beneath the other controls.
  Shape1->lower();
  // The pictures are labels too, but carry no text to translate.
  for (QLabel* value : {LVer, LDatum, LAdresaWebu, ILogo, INazev}) value->setProperty("Tag", -1);
  LAdresaWebu->setCursor(Qt::PointingHandCursor);
  LAdresaWebu->setStyleSheet("color: #0000ff; text-decoration: underline;");
  LAdresaWebu->installEventFilter(this);
  MVyplatniListina->setObjectName("MVyplatniListina");
  MVyplatniListina->setReadOnly(true);
  MVyplatniListina->setFrameShape(QFrame::NoFrame);
  MVyplatniListina->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MVyplatniListina->setGeometry(170, 180, 244, 82);
  BZavrit->setObjectName("BZavrit");
  BZavrit->setGeometry(334, 268, 80, 26);
  connect(BZavrit, &QPushButton::clicked, this, &TFAbout::BZavritClick);
  FormCreate();
}

// The global pointer is cleared only if it refers to this window, so destroying one about box does
// not lose another.
TFAbout::~TFAbout() {
  if (FAbout == this) FAbout = nullptr;
}

void TFAbout::FormCreate() {
  LVer->setText(ToQString(VersionText));
  LVer->adjustSize();
  LDatum->setText(ToQString(ProgramFileDate()));
  LDatum->adjustSize();
  LAdresaWebu->setText(ToQString(ProductWebAddress));
  LAdresaWebu->adjustSize();
  ILogo->setVisible(true);
  INazev->setVisible(true);
}

// Both modes set the visibility of the same four controls, so one window can serve first as the
// splash and later as the about box.
void TFAbout::Execute(bool about, TStat* catalogue) {
  for (QWidget* part : {static_cast<QWidget*>(BZavrit), static_cast<QWidget*>(MVyplatniListina),
                        static_cast<QWidget*>(LTym), static_cast<QWidget*>(LAdresaWebu)}) {
    part->setVisible(about);
  }
  Catalogue = catalogue;
  if (about) {
    MVyplatniListina->clear();
    // Without a catalogue the credits stay empty, but the box still opens.
    if (catalogue != nullptr) {
      QStringList lines;
      for (const AnsiString& line : AboutCredits(*catalogue->Headers)) lines.push_back(ToQString(line));
      MVyplatniListina->setPlainText(lines.join('\n'));
    }
    // The alignment belongs to the paragraphs, so it is merged into the whole document after the
    // text is in place.
    QTextCursor all(MVyplatniListina->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // The window may have been faded as a splash, so full opacity is restored.
    setWindowOpacity(1.0);
    ExecuteModal(*this);
    return;
  }
  // Changing a window flag hides a visible window, so show must come after it.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  show();
  // Paints at once instead of waiting for the event loop, which may not be running yet during
  // start-up.
  repaint();
}

// Falls back to the built-in home page while no settings dialog exists, then recolours the link as
// visited.
void TFAbout::LAdresaWebuClick() {
  DesktopShell().OpenUrl(FNast != nullptr ? ProductHomePageOf(*FNast) : ProductHomePage);
  LAdresaWebu->setStyleSheet("color: #800080; text-decoration: underline;");
}

void TFAbout::BZavritClick() { close(); }

bool TFAbout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == LAdresaWebu && event->type() == QEvent::MouseButtonRelease) {
    LAdresaWebuClick();
    // The release is consumed here; other events go on to the base class.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
