/*
 * Composes support mails and hands them to MailOutbox as mailto URIs. Both public functions take
 * the date once, so that subject and body agree, build a body around SupportInfo and finish in
 * OpenSupportMail. Missing game or language records are replaced by fallbacks, because one of
 * these mails is sent when loading has failed.
 */
#include "savedata/UtilityServices.h"

#include "engine/core/Application.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/Format.h"
#include "foundation/Utility.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "savedata/LanguageData.h"
#include "services/MailOutbox.h"
#include "services/Settings.h"

namespace {
constexpr const char* kSupportAddressSetting = "SupportMailAddress";
constexpr const char* kSupportAddressDefault = "support@scalegrove.example";

// Filled in this order: {0} application version, {1} system language, {2} game language, {3}
// operating system, {4} its family, {5} uuid, {6} date. The argument order in SupportInfo must
// follow it.
constexpr const char* kSupportInfo =
    "----------------\r\n[サポート情報です削除しないでください | Support info. Do not remove]\r\n"
    "{0}\r\n{1} / {2}\r\n{3} / {4}\r\n{5}\r\n{6}\r\n";

eng::sys::DateTime MailDate() {
  const auto game = GameData::current();
  // Game time needs a loaded record with a clock; otherwise the system's time is used.
  return game && game->clock ? GameClock::Now() : eng::sys::DateTime::Now();
}

std::string SupportInfo(const eng::sys::DateTime& date) {
  const auto language = LanguageData::current();
  // Anything but English, including no language record, is reported as JP.
  const char* gameLanguage = language && language->language == Language::EN ? "EN" : "JP";
  const auto game = GameData::current();
  const std::string uuid = game && game->uuid ? *game->uuid : "N/A";
  return eng::sys::Format(kSupportInfo, eng::Application::version(),
                          eng::Application::SystemLanguageName(eng::Application::systemLanguage()), gameLanguage,
                          eng::Application::operatingSystem(), eng::Application::operatingSystemFamily(), uuid,
                          date.ToString());
}

bool OpenSupportMail(const eng::sys::DateTime& date, const std::string& body) {
  // The parts are zero-padded to a fixed width, so month 3 prints as 03.
  const std::string subject = "スケイルグローブ問い合わせ | " +
                              eng::sys::Format("{0:D4}/{1:D2}/{2:D2} {3:D2}:{4:D2}:{5:D2}", date.Year(), date.Month(),
                                               date.Day(), date.Hour(), date.Minute(), date.Second());
  const std::string address = Settings::instance().Get(kSupportAddressSetting, kSupportAddressDefault);
  // Subject and body are escaped because a raw &, ? or line break in them would be read as part of
  // the URI. The address goes in as configured.
  return MailOutbox::instance().Open(eng::sys::Format("mailto:{0}?subject={1}&body={2}", address,
                                                      Utility::EscapeUriData(subject), Utility::EscapeUriData(body)));
}
}  // namespace

void Utility::MailToSupport() {
  const eng::sys::DateTime date = MailDate();
  // The empty lines at the top leave room to write above the support information. The result of
  // opening the mail is dropped here.
  OpenSupportMail(date, "\r\n\r\n" + SupportInfo(date) + "----------------\r\n");
}

bool Utility::MailToSupportWhenLoadingFailed(const std::string& backupCode, bool uploadOk,
                                             const std::string& errorMessage) {
  const eng::sys::DateTime date = MailDate();
  // The failure notice comes first, then the support information, then the backup code with the
  // upload result and the error text.
  const std::string body = "ゲームデータののロードに失敗\r\nGameData loading failed.\r\n" + SupportInfo(date) +
                           eng::sys::Format("{0} / {1}\r\n{2}\r\n----------------\r\n", backupCode,
                                            uploadOk ? "True" : "False", errorMessage);
  return OpenSupportMail(date, body);
}
