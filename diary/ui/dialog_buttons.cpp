/*
 * The buttons belong to the dialog, but the row has no owner until the caller puts it into a
 * layout; connecting the clicks is left to the caller.
 */
#include "diary/ui/dialog_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>

TOkCancelButtons MakeOkCancelButtons(QWidget* dialog) {
  TOkCancelButtons b{new QPushButton(QString::fromUtf8("&OK"), dialog),
                     new QPushButton(QString::fromUtf8("&Storno"), dialog), new QHBoxLayout};
  b.OK->setObjectName("BOK");
  b.Cancel->setObjectName("BStorno");
  b.OK->setDefault(true);
  b.Row->addStretch(1);
  b.Row->addWidget(b.OK);
  b.Row->addWidget(b.Cancel);
  return b;
}
