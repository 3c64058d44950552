#pragma once
// "Přihlášení": the mailbox login asked for before sending when the server requires one. The
// boxes keep their text for the whole run and between runs; the password only in the keyring.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TFormStateSteps;
class TRegIniFile;
class TSecretStore;

class TFLogin : public QDialog {
  Q_OBJECT

 public:
  explicit TFLogin(QWidget* parent = nullptr);

  // True when closed by "OK".
  bool Execute();

  void ReadState(const TRegIniFile& store);
  void WriteState(TRegIniFile& store) const;
  void RegisterStateSteps(TFormStateSteps& steps);
  // Where the password is remembered; the program's keyring when not set.
  TSecretStore* Secrets = nullptr;

  QLabel* LLogin;
  QLineEdit* ELogin;
  QLabel* LHeslo;
  QLineEdit* EHeslo;
  QPushButton* BOK;
  QPushButton* BSorno;
  bool OK = false;

  void BOKClick();
  void BSornoClick();

 private:
  TSecretStore& SecretStore() const;
};

extern TFLogin* FLogin;
