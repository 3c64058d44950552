/*
 * Asks for the mailbox login and password in a modal window whose boxes keep their text between
 * showings. Execute shows it and returns OK, the flag that BOKClick sets. ReadState and WriteState
 * carry the boxes to and from the settings: the login goes as plain text, the password through the
 * stored-password functions and the secret store. RegisterStateSteps hooks both into the form
 * state's reading and writing.
 */
#include "output/ui/login_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "output/ui/form_parts.h"
#include "platform/graphics/qt_string.h"
#include "platform/secrets/keychain_secret_store.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "preferences/form_state_steps.h"
#include "preferences/stored_password.h"

TFLogin* FLogin = nullptr;

namespace {

// Object name, settings section and step key in one, so a changed value no longer finds what was
// saved before.
constexpr const char* kSection = "FLogin";

}  // namespace

TFLogin::TFLogin(QWidget* parent) : QDialog(parent) {
  setObjectName(kSection);
  setWindowTitle(Utf8Text("Přihlášení"));
  LLogin = NamedLabel("LLogin", "Uživatelské jméno e-mailové schránky (login)", this);
  ELogin = Named(new QLineEdit(this), "ELogin");
  LHeslo = NamedLabel("LHeslo", "Heslo e-mailové schránky (password)", this);
  EHeslo = Named(new QLineEdit(this), "EHeslo");
  EHeslo->setEchoMode(QLineEdit::Password);
  BOK = Named(new QPushButton(Utf8Text("&OK"), this), "BOK");
  BOK->setDefault(true);
  BSorno = Named(new QPushButton(Utf8Text("&Storno"), this), "BSorno");
  auto* layout = new QGridLayout(this);
  layout->addWidget(LLogin, 0, 0, 1, 3);
  layout->addWidget(ELogin, 1, 0, 1, 3);
  layout->addWidget(LHeslo, 2, 0, 1, 3);
  layout->addWidget(EHeslo, 3, 0, 1, 3);
  // Column 0 takes the spare width, which pushes the buttons in columns 1 and 2 to the right.
  layout->setColumnStretch(0, 1);
  layout->addWidget(BOK, 4, 1);
  layout->addWidget(BSorno, 4, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(BOK, &QPushButton::clicked, this, &TFLogin::BOKClick);
  connect(BSorno, &QPushButton::clicked, this, &TFLogin::BSornoClick);
}

bool TFLogin::Execute() {
  // Cleared for each showing because the dialog is reused; closing it with Escape or the window
  // frame then also counts as a refusal.
  OK = false;
  ELogin->setFocus();
  ExecuteModal(*this);
  return OK;
}

void TFLogin::BOKClick() {
  OK = true;
  accept();
}

void TFLogin::BSornoClick() { reject(); }

// Looked up at each call, so Secrets may be set after construction but must be set before the
// state is read.
TSecretStore& TFLogin::SecretStore() const { return Secrets != nullptr ? *Secrets : ProgramSecrets(); }

void TFLogin::ReadState(const TRegIniFile& store) {
  ELogin->setText(ToQString(store.ReadString(kSection, "Login", "")));
  // An older scrambled value is moved to the keyring when the state is next written.
  EHeslo->setText(ToQString(PeekStoredPassword(store, kSection, "Heslo", SecretStore())));
}

void TFLogin::WriteState(TRegIniFile& store) const {
  store.WriteString(kSection, "Login", FromQString(ELogin->text()));
  WriteStoredPassword(store, kSection, "Heslo", FromQString(EHeslo->text()), SecretStore());
}

void TFLogin::RegisterStateSteps(TFormStateSteps& steps) {
  // Both steps capture this, so the dialog must live as long as the steps can still run.
  steps.RegisterRead(kSection, [this](const TRegIniFile& store) { ReadState(store); });
  steps.RegisterWrite(kSection, [this](TRegIniFile& store) { WriteState(store); });
}
