#pragma once
// The scroll box a window shows its profile picture in: a dark background, the picture at
// its own size in the top left corner, and mouse moves reported without a button held.

class QLabel;
class QScrollArea;
class QWidget;

// The box "SBProfil" with its picture "IProfil", both named for the language file.
QScrollArea* CreateProfileBox(QWidget* parent, QLabel*& image);
