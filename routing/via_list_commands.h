#pragma once
// Which commands of the via list the main window offers, from the list's rows and selection.

class TListView;

struct TViaListCommands {
  bool Search = false;            // "Hledat": two stops or more
  bool PopUp = false;             // the list's pop-up menu: a stop selected
  bool Information = false;       // "Informace", and "Označit v mapě": one stop selected
  bool StartCircuitHere = false;  // "Začít okruh zde": one stop, not the first, nor the last of a circuit
  bool Earlier = false;           // "Místo v trase dříve": one stop, not the first
  bool Later = false;             // "Místo v trase později": one stop, not the last
  bool Remove = false;            // "Odstranit místo z trasy (Del)": a stop selected
  bool StopMarker = false;        // the map's and the profile's marker on the stop: one selected
};

TViaListCommands ViaListCommands(const TListView& viaList);
