/*
 * Builds the scroll area and hands the label back through image; after setWidget the scroll area
 * owns that label.
 */
#include "preferences/ui/profile_box.h"

#include <QLabel>
#include <QScrollArea>

#include "preferences/ui/dialog_components.h"

QScrollArea* CreateProfileBox(QWidget* parent, QLabel*& image) {
  auto* box = Named(new QScrollArea(parent), "SBProfil");
  box->setBackgroundRole(QPalette::Dark);
  image = Named(new QLabel, "IProfil");
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setMouseTracking(true);
  box->setWidget(image);
  box->setWidgetResizable(false);
  // Tracking is not inherited, so the area beside the picture needs it set separately.
  box->viewport()->setMouseTracking(true);
  return box;
}
