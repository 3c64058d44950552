#pragma once
// "Odeslání e-mailu": the current route to one or more people, one message per line of the
// recipient box, with the route page or a plain greeting as the body and the pictures and
// route files the web-page export was asked for as inline attachments. The page is written
// by the web-page export in its e-mail mode; the messages go out over SMTP off the GUI thread
// (output/ui/email_send.cpp).

#include <QDialog>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http_request.h"
#include "platform/text/ansi_string.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TFormStateSteps;
class TImageList;
class TListView;
class TMessageTexts;
class TNastaveni;
class TOblast;
class TRegIniFile;
class TStat;
class TTrasa;
struct TEmailContent;
struct TNazvyKonstant;

class TFEmail : public QDialog {
  Q_OBJECT

 public:
  explicit TFEmail(QWidget* parent = nullptr);
  ~TFEmail() override;

  // Hands the route to the web-page export in its e-mail mode and shows the dialog.
  void Execute(const AnsiString& title, TTrasa* route, TOblast* region, TStat* catalogue,
               const TListView* itineraryList, TImageList* itineraryImages, const TListView* statisticsList,
               TImageList* statisticsImages, const TNazvyKonstant* nameTables);

  void ReadState(const TRegIniFile& store);
  void WriteState(TRegIniFile& store) const;
  void RegisterStateSteps(TFormStateSteps& steps);

  // The preferences (CA file, web address); the program's own when not set.
  const TNastaveni* Preferences = nullptr;
  // Time-outs and a CA file of the connection, for tests; the CA file setting otherwise.
  TNetOptions NetOptions;
  bool Sending() const { return sending_; }

  QTabWidget* PageControl;
  QWidget* TSOdeslani;
  QLabel* LKomu;
  QPlainTextEdit* MKomuHrom;
  QLineEdit* EPredmet;
  QPushButton* BVzhled;
  QWidget* TSNastaveni;
  QLineEdit* EServer;
  QLineEdit* EPort;
  QLineEdit* EEmail;
  QLineEdit* EJmeno;
  QCheckBox* CBAutorizace;
  QCheckBox* CBPotvrzeni;
  QRadioButton* RBProstyText;
  QRadioButton* RBFormatovanyText;
  QRadioButton* RBBez;
  QRadioButton* RBTls;
  QRadioButton* RBSsl;
  QPushButton* BOdeslat;
  QPushButton* BStorno;
  TMessageTexts* Messages;

  void BOdeslatClick();
  void BStornoClick();
  void BVzhledClick();
  void MKomuHromChange();
  void RBBezClick();
  void RBTlsClick();
  void RBSslClick();
  // Closing (also Esc in the recipient box) while messages are going out cancels the rest
  // instead.
  void reject() override;

 private:
  // The page and its files in the temporary folder, then the message's parts; false, with
  // nothing sent, when the page could not be written or read.
  bool Compose(TEmailContent& content);
  const TNastaveni* Settings() const;

  std::atomic<bool> cancel_{false};
  bool sending_ = false;
};

extern TFEmail* FEmail;
