#pragma once
// Small forms built like the program's: components named and tagged as the language file
// knows them, Czech texts, message texts. Texts in the language file's 8-bit form.

#include <QDialog>
#include <QMainWindow>
#include <map>
#include <string>
#include <vector>

#include "language/language_forms.h"
#include "model/name_tables.h"
#include "preferences/preference_values.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;
class QToolButton;
class TMessageTexts;
class TQtListView;

struct TTestForms {
  TTestForms();
  ~TTestForms();
  TTestForms(const TTestForms&) = delete;
  TTestForms& operator=(const TTestForms&) = delete;

  TFormList Forms() const { return forms_; }
  // Every text that a language file can change, keyed "section/key" (names "table/i").
  std::map<std::string, AnsiString> Snapshot() const;

  QMainWindow Main;  // "Form1"
  QMenu* MMapa;
  QAction* MOtevritOblast;
  QAction* MJazyk;  // Tag -1
  QToolButton* BOtevritOblast;
  QAction* BDenik;  // a tool bar's own action
  QGroupBox* GBTrasa;
  QPushButton* BNajdiTrasu;
  QLabel* LPartner;
  QLabel* LDelka;  // Tag -1: a value label
  TQtListView* LVItinerar;
  QTabBar* TSTrasa;
  TMessageTexts* MainTexts;

  QDialog Place;  // "FMisto"
  QTabWidget* PCMisto;
  QWidget* TSObecne;
  QCheckBox* CBVyska;
  QRadioButton* RBStupne;
  QPushButton* BOK;
  QPushButton* BMin;  // Tag -1
  TMessageTexts* PlaceTexts;

  QDialog Settings;  // "FNast"
  QPlainTextEdit* EMUkazkovyText;
  QListWidget* CLBItinerar;
  TQtListView* CLBTrasaTyp;
  TQtListView* CLBTrasaZnaceniSport;
  TNastaveni Preferences;  // its DefaultsQuestion is bound to the dialog's message texts

  QDialog Diary;  // "FDenik"
  TMessageTexts* DiaryTexts;

  TNazvyKonstant Names;

 private:
  std::vector<QWidget*> forms_;
};
