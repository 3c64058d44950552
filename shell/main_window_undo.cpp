// The edit menu's journal commands: undo, redo and loading the user's saved edits, each
// followed by the refresh its change kind asks for.

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

#include "preferences/ui/settings_dialog.h"
#include "regions/journal_lines.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

void TForm1::CreateUndoCommands() {
  const auto item = [this](const char* name, const char* caption) {
    QAction* action = Named(MUpravy->addAction(QString::fromUtf8(caption)), name);
    action->setEnabled(false);
    return action;
  };
  MZpet = item("MZpet", "&Zpět");
  MZpet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  MVpred = item("MVpred", "&Vpřed");
  MVpred->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
  MNacistUpravy = item("MNacistUpravy", "Načíst uživatelské úpravy mapy");
  connect(MZpet, &QAction::triggered, this, &TForm1::MZpetClick);
  connect(MVpred, &QAction::triggered, this, &TForm1::MVpredClick);
  connect(MNacistUpravy, &QAction::triggered, this, &TForm1::MNacistUpravyClick);

  // After the map's save button, hidden as it is outside edit mode.
  auto* bar = static_cast<QBoxLayout*>(TB->layout());
  int at = bar->indexOf(BUlozitOblast) + 1;
  for (QToolButton** button : {&BZpet, &BVpred}) {
    const bool undo = button == &BZpet;
    *button = Named(new QToolButton(TB), undo ? "BZpet" : "BVpred");
    (*button)->setToolTip(QString::fromUtf8(undo ? "Zpět (Ctrl+Z)" : "Vpřed (Ctrl+Y)"));
    (*button)->setIcon(style()->standardIcon(undo ? QStyle::SP_ArrowBack : QStyle::SP_ArrowForward));
    (*button)->setAutoRaise(true);
    (*button)->setEnabled(false);
    (*button)->hide();
    bar->insertWidget(at++, *button);
  }
  connect(BZpet, &QToolButton::clicked, this, &TForm1::MZpetClick);
  connect(BVpred, &QToolButton::clicked, this, &TForm1::MVpredClick);
}

void TForm1::ForgetShownElements() {
  // What the step frees must not be found by a bubble or a pop-up item afterwards.
  HideBubbles();
  PlacesUnderCursor->Clear();
  WaysUnderCursor->Clear();
  ObjectsUnderCursor->Clear();
}

void TForm1::RefreshAfterStep(int32_t kind, TUzel* place) {
  switch (kind) {
    case jcPlaceRemoved: RefreshAfterPlaceDelete(place); break;
    case jcPlaceChanged: RefreshAfterPlaceEdit(place); break;
    case jcPlaceAdded: RefreshAfterPlaceCreate(place); break;
    case jcWayRemoved:
    case jcWayChanged:
    case jcWayAdded: RefreshAfterWayEdit(); break;
    case jcObjectRemoved:
    case jcObjectChanged:
    case jcObjectAdded: RefreshAfterObjectEdit(); break;
    case jcJoinsChanged: RefreshJoins(); break;
    case jcMediaRemovedOrGroup: RefreshAll(); break;
    default: break;  // nothing stepped, or a media item the map does not show
  }
}

void TForm1::MZpetClick() {
  // Saving empties the journal but keeps the position: nothing is left to take back then.
  if (WorkingMap == nullptr || WorkingMap->JournalPosition < 0 || WorkingMap->Journal.Count() == 0) return;
  ForgetShownElements();
  int32_t kind = jcNothing;
  TUzel* place = WorkingMap->Undo(Route.get(), kind);
  RefreshAfterStep(kind, place);
  const bool applied = WorkingMap->JournalPosition >= 0;
  SetEnabledAll(applied, MZpet, BZpet);
  SetEnabledAll(true, MVpred, BVpred);
  SetMapModified(applied);
}

void TForm1::MVpredClick() {
  if (WorkingMap == nullptr || WorkingMap->JournalPosition + 1 >= WorkingMap->Journal.Count()) return;
  ForgetShownElements();
  int32_t kind = jcNothing;
  TUzel* place = WorkingMap->Redo(Route.get(), kind);
  RefreshAfterStep(kind, place);
  SetEnabledAll(true, MZpet, BZpet);
  SetEnabledAll(WorkingMap->JournalPosition < WorkingMap->Journal.Count() - 1, MVpred, BVpred);
  SetMapModified(WorkingMap->JournalPosition >= 0);
}

void TForm1::MNacistUpravyClick() {
  if (WorkingMap == nullptr || AskMessage("NacistReport", 0, 2) != 0) return;
  ForgetShownElements();
  if (!WorkingMap->ApplyEditJournalFile(FNast->ProstrediSlozkaMap, Route.get(), &Progress, 80)) return;
  MarkMapEdited();
  RefreshAll();
}
