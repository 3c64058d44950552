/*
 * Shows the message box TFZprava for real and answers it from a modal hook. Ask installs the hook,
 * records the captions and visibility of the three buttons, lets the test's answer act on the box
 * and returns what Execute gave. The settings folder is fresh for each test, so the language is
 * the default until SetLanguage stores another. The cases cover answers, keys, captions, symbols
 * and the layout in pixels.
 */
#include "model/ui/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <functional>
#include <string>

#include "model/constants.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "platform/ui/screen_dpi.h"

namespace {

// A message box with its own settings folder, answered by the hook each test gives.
class MessageBox : public ::testing::Test {
 protected:
  void SetUp() override {
    // Numbered, not named after the test: fontconfig leaks on long configuration paths.
    static int tests = 0;
    const AnsiString config = PrivateTempFolder() + "config-" + std::to_string(++tests) + "/";
    ASSERT_TRUE(ForceDirectories(config));
    // The box is a member and already constructed here. Settings must therefore be read when it is
    // shown for this folder to have an effect.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  }
  // Puts the resolution back so that a scale set by one test does not change the sizes in the
  // next.
  void TearDown() override { SetScreenPixelsPerInchOverride(0); }

  static void SetLanguage(const AnsiString& value) {
    TRegIniFile registry(RegistryKeyPath);
    registry.WriteString("Prostredi", "Jazyk", value);
  }
  // Shows the box and lets answer act on it; what the box looked like is kept.
  int Ask(const AnsiString& text, int kind, int buttons, const std::function<void(TFZprava&)>& answer) {
    // The hook lives until Ask returns, so each call of Execute is answered by its own answer. An
    // answer that does not close the box would leave Execute waiting.
    TModalHookScope hook([&](QDialog& dialog) {
      auto& box = static_cast<TFZprava&>(dialog);
      // Recorded before the answer, which usually closes the box and so hides its buttons.
      captions = {box.B1->text(), box.B2->text(), box.B3->text()};
      visible = {box.B1->isVisible(), box.B2->isVisible(), box.B3->isVisible()};
      answer(box);
    });
    return box.Execute(text, kind, buttons);
  }
  static void Press(QWidget& widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // Delivered at once and to the given widget, whichever control has the focus.
    QApplication::sendEvent(&widget, &press);
  }
  static void CloseWindow(TFZprava& box) { box.close(); }

  TFZprava box;
  std::vector<QString> captions;
  std::vector<bool> visible;
};

QString Utf8(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST_F(MessageBox, ButtonsAnswerTheirNumbersInEverySet) {
  struct TCase {
    int Buttons;
    std::vector<bool> Shown;
    // The answer each button gives, or -1 for a button the set does not show. In set 3 the third
    // button answers 3, not 2, so All cannot be mistaken for the Cancel of set 1.
    int B1, B2, B3;
  };
  for (const TCase& c : {TCase{0, {true, false, false}, 0, -1, -1}, TCase{1, {true, true, true}, 0, 1, 2},
                         TCase{2, {true, true, false}, 0, 1, -1}, TCase{3, {true, true, true}, 0, 1, 3}}) {
    // Pointers to members let one loop click B1, B2 and B3 of whichever box the hook receives.
    QPushButton* TFZprava::*const buttons[] = {&TFZprava::B1, &TFZprava::B2, &TFZprava::B3};
    const int expected[] = {c.B1, c.B2, c.B3};
    for (int b = 0; b < 3; ++b) {
      if (expected[b] < 0) continue;
      EXPECT_EQ(Ask("Ot\xE1zka", 0, c.Buttons, [&](TFZprava& box) { (box.*buttons[b])->click(); }), expected[b])
          << "set " << c.Buttons << ", button " << b + 1;
      EXPECT_EQ(visible, c.Shown) << "set " << c.Buttons;
      EXPECT_FALSE(box.isVisible());
    }
  }
}

TEST_F(MessageBox, EscGivesTheMostCautiousAnswerAndClosingThePreset) {
  struct TCase {
    int Buttons, Esc, Close;
  };
  // Set 3 (Yes/No/All): Esc answers No, never All.
  for (const TCase& c : {TCase{0, 0, 0}, TCase{1, 2, 2}, TCase{2, 1, 1}, TCase{3, 1, 1}}) {
    // A set with Cancel answers 2, the sets with No answer 1, and a lone OK answers 0.
    EXPECT_EQ(Ask("?", 0, c.Buttons, [](TFZprava& box) { Press(box, Qt::Key_Escape); }), c.Esc) << "set " << c.Buttons;
    EXPECT_EQ(Ask("?", 0, c.Buttons, CloseWindow), c.Close) << "set " << c.Buttons;
  }
}

TEST_F(MessageBox, EnterPressesYesWhichHasTheFocus) {
  EXPECT_EQ(Ask("?", 0, 1,
                [](TFZprava& box) {
                  EXPECT_EQ(box.focusWidget(), box.B1);
                  EXPECT_TRUE(box.B1->isDefault());
                  EXPECT_FALSE(box.B2->isDefault());
                  // Sent to the box and not to B1, so it is the dialog's default button that has
                  // to react.
                  Press(box, Qt::Key_Return);
                }),
            0);
}

TEST_F(MessageBox, CaptionsFollowTheLanguageReadAtEachShow) {
  // The answer does not matter here; Ask is called for the captions it records.
  Ask("?", 0, 3, CloseWindow);
  EXPECT_EQ(captions, (std::vector<QString>{"&Ano", "&Ne", Utf8("&Vše")})) << "Czech without a setting";
  SetLanguage("Slovensky");
  Ask("?", 0, 3, CloseWindow);
  EXPECT_EQ(captions, (std::vector<QString>{Utf8("&Áno"), "&Nie", Utf8("&Vše")}));
  Ask("?", 0, 1, CloseWindow);
  EXPECT_EQ(captions[2], "&Storno");
  // Any text other than the two known names gives English captions. The last one is the Czech name
  // with a space after it, which shows that the comparison is exact.
  for (const char* other : {"English", "Deutsch", "\xC8" "esky "}) {
    SetLanguage(other);
    Ask("?", 0, 3, CloseWindow);
    EXPECT_EQ(captions, (std::vector<QString>{"&Yes", "&No", "&All"})) << other;
  }
  Ask("?", 0, 1, CloseWindow);
  // Cancel keeps the caption Storno in English as well.
  EXPECT_EQ(captions[2], "&Storno");
  Ask("?", 0, 0, CloseWindow);
  // Set 0 has a single button, and B1 then reads OK instead of Yes.
  EXPECT_EQ(captions[0], "&OK");
  SetLanguage("\xC8" "esky");
  Ask("?", 0, 2, CloseWindow);
  EXPECT_EQ(captions[0], "&Ano");
}

TEST_F(MessageBox, EachKindHasItsCaptionAndSymbol) {
  struct TCase {
    int Kind;
    const char* Caption;
    QRgb Background;
  };
  // The caption for kind 2 comes from this field of the box, so the text set here must turn up as
  // the window's title.
  box.ErrorCaption = "Chyba!";  // as the language loader sets it
  for (const TCase& c : {TCase{0, "Dotaz", qRgb(255, 255, 255)}, TCase{1, "Varování", qRgb(255, 255, 0)},
                         TCase{2, "Chyba!", qRgb(128, 0, 0)}, TCase{3, "Informace", qRgb(0, 0, 255)}}) {
    QString title;
    QImage symbol;
    Ask("Text", c.Kind, 0, [&](TFZprava& box) {
      title = box.windowTitle();
      symbol = box.Panel->pixmap().toImage();
    });
    EXPECT_EQ(title, Utf8(c.Caption));
    // Stops the test here, since reading a pixel of a null image below would be invalid.
    ASSERT_FALSE(symbol.isNull()) << c.Kind;
    // A point four pixels in from the lower right corner, where the background colour shows.
    EXPECT_EQ(symbol.pixel(symbol.width() - 4, symbol.height() - 4), c.Background) << c.Kind;
  }
}

TEST_F(MessageBox, TheTextIsShownAsPlainText) {
  QString shown;
  // Qt would take <b> for markup if the label guessed the format, and the tags would vanish from
  // the text.
  Ask("<b>Praha</b> & \x8A" "umava", 3, 0, [&](TFZprava& box) { shown = box.LText->text(); });
  EXPECT_EQ(shown, Utf8("<b>Praha</b> & Šumava"));
  EXPECT_EQ(box.LText->textFormat(), Qt::PlainText);
}

TEST_F(MessageBox, OneLineKeepsTheStandardHeightAndButtonsSitBelowAWrappedText) {
  Ask("Jedna \xF8\xE1" "dka.", 3, 1, [](TFZprava& box) {
    EXPECT_EQ(box.height(), 103);
    EXPECT_EQ(box.B1->y(), 70);
    // The height is taken from the label itself because it depends on the font; position and width
    // are fixed.
    EXPECT_EQ(box.LText->geometry(), QRect(70, 10, 200, box.LText->height()));
    // The width is 280, so the row of 3 x 75 + 2 x 10 = 245 starts at 17 and the other buttons at
    // 102 and 187.
    EXPECT_EQ(box.width(), 50 + 200 + 30);
    // Three buttons of 75 with gaps of 10, centred.
    EXPECT_EQ(box.B1->geometry(), QRect((280 - 245) / 2, 70, 75, 25));
    EXPECT_EQ(box.B2->x(), box.B1->x() + 85);
    EXPECT_EQ(box.B3->x(), box.B2->x() + 85);
    EXPECT_EQ(box.B3->y(), 70);
  });

  AnsiString tenLines;
  for (int i = 0; i < 10; ++i) tenLines += "Slovo slovo slovo slovo slovo slovo slovo slovo. ";
  Ask(tenLines, 3, 2, [](TFZprava& box) {
    const int label = box.LText->height();
    // Makes sure the text is tall enough to push the buttons below their standard place, or the
    // checks that follow would test nothing new.
    EXPECT_GT(label, 50 + 40);
    EXPECT_EQ(box.B1->y(), 20 + label);
    EXPECT_EQ(box.B2->y(), box.B1->y());
    // The button row starts 10 below the label, at 20 + label, and is 25 high, which leaves 10
    // under it.
    EXPECT_EQ(box.height(), 30 + label + 25);
    EXPECT_EQ(box.B1->x(), (box.width() - (2 * 75 + 10)) / 2);
    EXPECT_EQ(box.B2->x(), box.B1->x() + 85);
  });
}

TEST_F(MessageBox, TheLabelWidensForALongWordUpToItsLimit) {
  // One word without a space cannot be wrapped, so the label has to grow from 200. With 400
  // letters it stops at 300.
  Ask(AnsiString(45, 'W'), 3, 0, [](TFZprava& box) {
    EXPECT_GT(box.LText->width(), 200);
    EXPECT_LE(box.LText->width(), 300);
    EXPECT_EQ(box.width(), 50 + box.LText->width() + 30);
    EXPECT_EQ(box.B1->x(), (box.width() - 75) / 2);
  });
  Ask(AnsiString(400, 'W'), 3, 0, [](TFZprava& box) { EXPECT_EQ(box.LText->width(), 300); });
}

TEST_F(MessageBox, SizesScaleWithTheScreenResolution) {
  // 144 is 1.5 times the standard 96. Each size is scaled and cut by itself: the button of 75 x 25
  // becomes 112 x 37, the row at 70 moves to 105 and the label of 200 grows to 300.
  SetScreenPixelsPerInchOverride(144);
  Ask("Jedna \xF8\xE1" "dka.", 1, 3, [](TFZprava& box) {
    EXPECT_EQ(box.height(), 154);  // 103 x 144 / 96, truncated
    EXPECT_EQ(box.B1->y(), 105);
    EXPECT_EQ(box.B1->size(), QSize(112, 37));
    EXPECT_EQ(box.Panel->geometry(), QRect(15, 15, 75, 75));
    EXPECT_EQ(box.LText->geometry().topLeft(), QPoint(105, 15));
    EXPECT_EQ(box.LText->width(), 300);
    EXPECT_EQ(box.width(), 75 + 300 + 45);  // gaps of 15
    EXPECT_EQ(box.B2->x(), box.B1->x() + 112 + 15);
    EXPECT_EQ(box.Panel->pixmap().width(), 75);
  });
}

TEST_F(MessageBox, OutOfRangeKindAndButtonsShowAnInformationWithOk) {
  QString title;
  // Kind 9 falls back to the information box and button set 7 to the lone OK, whose answer is 0.
  EXPECT_EQ(Ask("?", 9, 7, [&](TFZprava& box) {
              title = box.windowTitle();
              box.B1->click();
            }),
            0);
  EXPECT_EQ(title, "Informace");
  EXPECT_EQ(visible, (std::vector<bool>{true, false, false}));
}
