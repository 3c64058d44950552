// The clipboard carried by the hidden edit: records reach Qt's clipboard as UTF-16 and come
// back byte for byte, a text another program put there is taken, and a way pasted into
// another map is confirmed in the way editor.

#include "editing/ui/clipboard_edit.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <string>

#include "editing/clipboard_records.h"
#include "editing/ui/way_dialog.h"
#include "model/place.h"
#include "model/ui/message_box.h"
#include "model/way.h"
#include "platform/ui/modal.h"
#include "tests/regions/journal_test_support.h"
#include "tests/support/region_builder.h"

namespace {

class ClipboardEditTest : public testing::Test {
 protected:
  QWidget form;
  QLineEdit* carrier = TEditClipboard::NewCarrier(&form);
  TEditClipboard clipboard{*carrier};
  QClipboard& system = *QGuiApplication::clipboard();
};

TEST_F(ClipboardEditTest, TheCarrierIsAHiddenEditNamedAsTheWorkbenchKeepsIt) {
  EXPECT_EQ(carrier->objectName(), "ESchranka");
  EXPECT_EQ(carrier->parent(), &form);
  EXPECT_FALSE(carrier->isVisibleTo(&form));
}

TEST_F(ClipboardEditTest, ARecordGoesOutAsUtf16AndComesBackByteForByte) {
  TUzel place;
  place.ID = 12;
  place.Name = "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2";  // Windows-1250
  place.Description = std::string(40000, 'x') + " | \r\n" + "konec";
  const AnsiString record = place.ToText();
  clipboard.Copy(record);
  const QString out = system.text();
  EXPECT_TRUE(out.startsWith("UZEL|12|"));
  EXPECT_TRUE(out.contains(QString::fromUtf8("Žluťoučký kůň")));
  EXPECT_EQ(clipboard.Paste(), record);
  TUzel back;
  ASSERT_TRUE(back.FromText(clipboard.Paste(), *std::make_unique<TUkazateleNaData>()));
  EXPECT_EQ(back.Description, place.Description);
}

TEST_F(ClipboardEditTest, TheTextAnotherProgramLeftIsReadAsWindows1250) {
  system.setText(QString::fromUtf8("UZEL|3|Město|€ ☃|"));
  EXPECT_EQ(clipboard.Paste(), "UZEL|3|M\xECsto|\x80 ?|");
  system.clear();
  EXPECT_EQ(clipboard.Paste(), "");
}

// The way editor opened on a way pasted into another map, answered through the modal hook.
class PastedWayEditorTest : public ClipboardEditTest {
 protected:
  TOblast source;
  TOblast target;
  TFZprava messages;
  TFCesta editor;

  PastedWayEditorTest() {
    AddTestPlace(source, 1, "Kozlov", 16.0, 49.0);
    AddTestPlace(source, 2, "Beroun", 16.05, 49.01);
    THrana* way = AddTestWay(source, 4, 1, 2);
    way->Name = "Stezka";
    way->Length = 4.2;
    way->Shape->Add(16.02, 49.004);
    source.LinkReferences(nullptr, 0);
    target.SetFileName("8");
    AddTestPlace(target, 7, "U Kozlova", 16.0004, 49.0003);
    AddTestPlace(target, 8, "Jinde", 16.03, 49.2);
    AddTestPlace(target, 9, "U Berouna", 16.0502, 49.0098);
    AddTestWay(target, 11, 7, 8);
    target.LinkReferences(nullptr, 0);
    FZprava = &messages;
  }
  ~PastedWayEditorTest() override { FZprava = nullptr; }

  THrana* Paste(bool ok) {
    TModalHookScope hook([ok](QDialog& d) {
      auto* shown = qobject_cast<TFCesta*>(&d);
      ASSERT_NE(shown, nullptr) << "a message box: " << d.objectName().toStdString();
      (ok ? shown->BOK : shown->BStorno)->click();
    });
    return PasteWay(clipboard, target,
                    [this](THrana& way) { return editor.Execute(0, &target, nullptr, &way, nullptr); });
  }
};

TEST_F(PastedWayEditorTest, OkKeepsTheWayAtTheNearestPlacesUnderTheNextId) {
  CopyWay(clipboard, *source.Ways->FindById(4));
  const std::string saved = SavedFiles(target);
  THrana* pasted = Paste(true);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->ID, 12);
  EXPECT_EQ(pasted->Place1, target.Places->FindById(7));
  EXPECT_EQ(pasted->Place2, target.Places->FindById(9));
  EXPECT_EQ(pasted->Name, "Stezka");
  EXPECT_EQ(target.Places->FindById(9)->WayCount(), 1);
  ASSERT_EQ(target.Journal.Count(), 1);
  EXPECT_EQ(target.Journal[0], "VYTVORENI " + pasted->ToText());
  int32_t kind = 0;
  target.Undo(nullptr, kind);
  EXPECT_EQ(SavedFiles(target), saved);
}

TEST_F(PastedWayEditorTest, CancelLeavesNoWayAndNoLinkBehind) {
  CopyWay(clipboard, *source.Ways->FindById(4));
  const std::string saved = SavedFiles(target);
  const std::string references = References(target);
  EXPECT_EQ(Paste(false), nullptr);
  EXPECT_EQ(SavedFiles(target), saved);
  EXPECT_EQ(References(target), references);
  EXPECT_EQ(target.Journal.Count(), 0);
}

}  // namespace
