#pragma once
// The service record editor ("Servisní záznam"): the date, bike, component, price, currency
// and description of one record. The three boxes offer the names of "kola.txt",
// "komponenty.txt" and "meny.txt", which a name typed in can be added to and removed from;
// those lists change on disk at once, whatever the record's fate. OK stores the record only
// when the price is a number.

#include <QDialog>
#include <memory>

#include "platform/text/ansi_string.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TBikeBox;
class TMessageTexts;
class TZaznam;

class TFZaznam : public QDialog {
  Q_OBJECT

 public:
  explicit TFZaznam(QWidget* parent = nullptr);
  ~TFZaznam() override;

  // Shows the record (not owned); on OK writes the edited values back into it and returns
  // true. A new date or bike clears the record's distance from the diary.
  bool Execute(TZaznam* record);

  bool Confirmed = false;
  TZaznam* Record = nullptr;
  TMessageTexts* Messages;

  void BOKClick();
  void BStornoClick();
  // The price filter: key may be changed (',' to '.'); false drops it.
  bool ECenaKeyPress(QChar& key) const;
  void CKoloChange();
  void BPridatKoloClick();
  void BOdstranitKoloClick();
  void CKomponentaChange();
  void BPridatKompClick();
  void BOdstranitKompClick();
  void CMenaChange();
  void BPridatMenuClick();
  void BOdstranitMenuClick();

  QLabel* LDatum;
  QDateEdit* DTDatum;
  QComboBox* CKolo;
  QPushButton* BPridatKolo;
  QPushButton* BOdstranitKolo;
  QComboBox* CKomponenta;
  QPushButton* BPridatKomp;
  QPushButton* BOdstranitKomp;
  QLineEdit* ECena;
  QComboBox* CMena;
  QPushButton* BPridatMenu;
  QPushButton* BOdstranitMenu;
  QPlainTextEdit* MPoznamka;
  QPushButton* BOK;
  QPushButton* BStorno;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Adds or removes the box's name; a list that could not be written is named in a message.
  void ChangeList(TBikeBox& box, void (TBikeBox::*change)(), const AnsiString& path);

  std::unique_ptr<TBikeBox> bikes_;
  std::unique_ptr<TBikeBox> components_;
  std::unique_ptr<TBikeBox> currencies_;
};

extern TFZaznam* FZaznam;
