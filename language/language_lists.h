#pragma once
// The lists of the settings and web-page export dialogs that show translated names, filled
// again after each language load; the settings dialog sets their check marks from the
// preferences whenever it is shown.

#include "language/language_forms.h"

class TNastaveni;
struct TNazvyKonstant;

// The itinerary-column check lists ("CLBItinerar", list widgets of FNast and FExportHtml)
// get the captions of the main window's itinerary columns, unchecked; the settings dialog's
// way-type list "CLBTrasaTyp" gets the 12 way-type names and its marking list
// "CLBTrasaZnaceniSport" the ski-trail markings 1 to 10 (list views, with their pictograms).
// The switch of marking code 0 is turned off. A list that a form lacks is left out.
void RefillTranslatedLists(TFormList forms, const TNazvyKonstant& names, TNastaveni& preferences);
