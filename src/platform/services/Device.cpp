/*
 * Describes the machine and the app from settings, Qt and the compiled-in version, and passes
 * links and clipboard texts on to the desktop. UsesDesktop decides whether those reach the real
 * desktop. State keeps its own record of them either way, which is what a simulated run reads
 * back.
 */
#include "platform/services/Device.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QSysInfo>
#include <QUrl>
#include <QVersionNumber>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/services/RemoteBackend.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace pt::Device {

namespace {

constexpr char InstallationIdKey[] = "installationId";

struct State {
  std::vector<std::string> openedLinks;
  std::string clipboard;
  bool keepAwake = false;
};

ProcessState<State> state;
// Kept outside State because it has to last across a restart.
bool networkReachable = true;

bool UsesDesktop() {
  // The cast gives null without an application object or with one that has no GUI, and
  // QGuiApplication's clipboard needs a GUI application.
  return !Runtime::options().simulated && qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}
QString ToQt(std::string_view text) { return QString::fromUtf8(QByteArrayView(text)); }

SystemLanguage DesktopLanguage() {
  // value(0) gives an empty string, not a failure, when the system lists no language.
  const QLocale locale(QLocale::system().uiLanguages().value(0));
  switch (locale.language()) {
    case QLocale::C: return SystemLanguage::English;
    case QLocale::Chinese:
      return locale.script() == QLocale::TraditionalHanScript ? SystemLanguage::ChineseTraditional
                                                              : SystemLanguage::ChineseSimplified;
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk: return SystemLanguage::Norwegian;
    case QLocale::Croatian:
    case QLocale::Serbian: return SystemLanguage::SerboCroatian;
    default:
      // The other languages are matched by Qt's English name for them, so "French" needs a member
      // of just that name; a name without one becomes Unknown. The cases above are those where
      // Qt's division of languages differs from the enum's.
      return ParseEnum<SystemLanguage>(QLocale::languageToString(locale.language()).toStdString())
          .value_or(SystemLanguage::Unknown);
  }
}

}  // namespace

DevicePlatform Platform() {
  return ParseEnum<DevicePlatform>(Settings::Get(Settings::Platform, "Android"))
      .value_or(DevicePlatform::Other);
}

SystemLanguage Language() {
  const std::string chosen = Settings::Get(Settings::Language);
  // A chosen name that matches no member gives Unknown; it does not fall back to the desktop's
  // language.
  if (!chosen.empty()) return ParseEnum<SystemLanguage>(chosen).value_or(SystemLanguage::Unknown);
  return Runtime::options().simulated ? SystemLanguage::English : DesktopLanguage();
}

std::string Model() { return "Desktop (" + QSysInfo::currentCpuArchitecture().toStdString() + ")"; }
std::string OperatingSystem() { return QSysInfo::prettyProductName().toStdString(); }

std::string ProductName() { return "Plovertide"; }
std::string PackageId() { return Settings::Get("package_id", "org.plovertide.game"); }
std::string AppVersion() { return PLOVERTIDE_VERSION; }

int VersionCode() {
  const QVersionNumber version = QVersionNumber::fromString(QString(PLOVERTIDE_VERSION));
  // Minor and micro have two decimal digits each and must stay below 100: 1.0.100 would give
  // 10100, the same as 1.1.0.
  return version.majorVersion() * 10'000 + version.minorVersion() * 100 + version.microVersion();
}

std::string InstallationId() {
  if (!Preferences::HasKey(InstallationIdKey)) Preferences::SetString(InstallationIdKey, Random::NewGuid());
  return Preferences::GetString(InstallationIdKey);
}

// A backend server that does not answer counts as no network, as a phone would see it.
bool IsNetworkReachable() { return networkReachable && RemoteBackend::IsReachable(); }
void SetNetworkReachable(bool reachable) { networkReachable = reachable; }

bool OpenLink(std::string_view address) {
  const QUrl url(ToQt(address).trimmed());
  // QUrl gives the scheme in lower case, so capitals in it do no harm. An address without a scheme
  // is refused.
  if (!url.isValid() || !QStringList{"http", "https", "mailto"}.contains(url.scheme())) {
    Log::Warning("This link is not opened: " + std::string(address));
    return false;
  }
  // Noted before the desktop is asked, so the list also holds links that a simulated run did not
  // open or that failed to start.
  state->openedLinks.emplace_back(address);
  // True means that xdg-open was started, not that anything was shown.
  return !UsesDesktop() || QProcess::startDetached("xdg-open", {url.toString(QUrl::FullyEncoded)});
}

const std::vector<std::string>& OpenedLinks() { return state->openedLinks; }
std::string EscapeForLink(std::string_view text) { return QUrl::toPercentEncoding(ToQt(text)).toStdString(); }

void SetClipboard(std::string_view text) {
  state->clipboard = text;
  if (UsesDesktop()) QGuiApplication::clipboard()->setText(ToQt(text));
}

std::string Clipboard() {
  // The desktop's clipboard may hold another program's text by now, so the kept copy does not
  // stand in for it.
  return UsesDesktop() ? QGuiApplication::clipboard()->text().toStdString() : state->clipboard;
}

void SetKeepAwake(bool keepAwake) { state->keepAwake = keepAwake; }
bool KeepAwake() { return state->keepAwake; }

}  // namespace pt::Device
