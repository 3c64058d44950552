// The open-map dialog's place search off the GUI thread, and its links.

#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <memory>

#include "model/constants.h"
#include "platform/graphics/qt_string.h"
#include "platform/net/net_job.h"
#include "platform/net/percent_encoding.h"
#include "regions/region_header.h"
#include "regions/region_header_list.h"
#include "regions/ui/map_search.h"
#include "regions/ui/open_map_dialog.h"
#include "regions/ui/url_opener.h"

namespace {

// Empty text is refused as well: "101" passes, "" and "10a" do not.
bool AllDigits(const AnsiString& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == AnsiString::npos;
}

// "mailto:" + "Name <local@domain>" with every part percent-encoded as UTF-8; empty when the
// address is not one mailbox.
std::string MailtoUrl(const AnsiString& name, const AnsiString& email) {
  const std::string address = ToQString(email).trimmed().toStdString();
  const std::size_t at = address.find('@');
  // Exactly one @ with text on both sides is required: "a@b" passes, while "@b", "a@" and "a@b@c"
  // give an empty result.
  if (at == std::string::npos || at == 0 || at + 1 == address.size() || address.find('@', at + 1) != std::string::npos)
    return std::string();
  // The two parts are encoded separately so that the @ between them stays literal.
  const std::string mailbox = PercentEncode(address.substr(0, at)) + "@" + PercentEncode(address.substr(at + 1));
  const std::string display = ToQString(name).trimmed().toStdString();
  if (display.empty()) return "mailto:" + mailbox;
  return "mailto:" + PercentEncode(display + " <") + mailbox + PercentEncode(">");
}

}  // namespace

// One look-up with its flags. The flags are shared with the job's functions, which keep them alive
// for as long as they may be used.
struct TFOblast::TSearch {
  std::shared_ptr<std::atomic<bool>> Cancel = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> Done = std::make_shared<std::atomic<bool>>(false);
  std::unique_ptr<TNetJob> Job;

  ~TSearch() {
    // The flag goes up before the job is destroyed, so that a request still running is told to
    // stop before its thread is joined.
    Cancel->store(true);
    Job.reset();
  }
};

// Ends the look-ups while the dialog is still whole, because their completion handlers post to it.
TFOblast::~TFOblast() { searches_.clear(); }

// Brings the results tab forward before the search, which starts afresh on each change of the
// text.
void TFOblast::EMistoChange() {
  PCOblasti->setCurrentIndex(3);
  SearchMapsOnline();
}

void TFOblast::SearchMapsOnline() {
  LVOblasti[3]->clear();
  // Raised before the early returns, so that a text too short to search also outdates earlier
  // requests. If request 5 is running and the text is cut short, the number becomes 6 and answer 5
  // is dropped.
  ++searchGeneration_;
  // An older request is of no use any more; finished ones are joined at once.
  for (const std::shared_ptr<TSearch>& search : searches_) search->Cancel->store(true);
  // A cancelled request that has not finished stays in the list until a later call, since removing
  // it now would make the GUI thread wait for it.
  std::erase_if(searches_, [](const std::shared_ptr<TSearch>& search) { return search->Done->load(); });
  searchPending_ = false;
  if (EMisto->text().size() < static_cast<qsizetype>(MinSearchLength)) return;
  const std::string url = MapSearchUrl(MapServiceAddress, FromQString(EMisto->text()));
  if (url.empty()) return;

  auto search = std::make_shared<TSearch>();
  TNetOptions options = SearchOptions;
  // The options hold a bare pointer to the flag; the work function's captured copy of the shared
  // pointer keeps it valid.
  options.Cancel = search->Cancel.get();
  const uint64_t generation = searchGeneration_;
  searchPending_ = true;
  search->Job = std::make_unique<TNetJob>(
      [url, options, cancel = search->Cancel] { return HttpGet(url, options); },
      [this, generation, done = search->Done](THttpReply reply) {
        // Hands the reply to the GUI thread, where the lists may be touched.
        QMetaObject::invokeMethod(
            this, [this, generation, reply = std::move(reply)] { SearchAnswered(generation, reply); },
            Qt::QueuedConnection);
        // Set last, so that a look-up marked as done has already posted its answer.
        done->store(true);
      });
  searches_.push_back(std::move(search));
}

bool TFOblast::SearchRunning() const { return searchPending_; }

void TFOblast::SearchAnswered(uint64_t generation, const THttpReply& reply) {
  // An outdated answer leaves searchPending_ alone, because that flag belongs to the newer search.
  if (generation != searchGeneration_) return;
  searchPending_ = false;
  // A failed request leaves the list empty, as if no map held the place.
  if (!reply.Ok() || Headers == nullptr) return;
  QListWidget* list = LVOblasti[3];
  list->setSortingEnabled(false);
  // Walks the catalogue rather than the reply, so a map the service names but the catalogue lacks
  // gets no row.
  for (int32_t i = 0; i < Headers->Count(); ++i) {
    THlavickaOblasti* header = Headers->Item(i);
    if (MapSearchReplyNames(reply.Body, header->ID)) AddRow(list, header);
  }
  list->sortItems();
}

void TFOblast::LWebClick() {
  const QList<QListWidgetItem*> selected = CurrentList()->selectedItems();
  if (selected.isEmpty()) return;
  // Only the maker's map page, and only for a map number.
  const AnsiString& stem = RowHeader(selected.front())->FileStem;
  if (AllDigits(stem)) OpenUrl(RegionPagePrefix + stem);
}

// Acts on the current tab's selected map; an address that MailtoUrl refuses opens nothing.
void TFOblast::LEmailSpravceClick() {
  const QList<QListWidgetItem*> selected = CurrentList()->selectedItems();
  if (selected.isEmpty()) return;
  const THlavickaOblasti& header = *RowHeader(selected.front());
  const std::string url = MailtoUrl(header.AdminName, header.AdminEmail);
  if (!url.empty()) OpenUrl(url);
}
