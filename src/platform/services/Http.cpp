/*
 * Turns a web request into work on a thread of its own and hands the answer back to the game. Send
 * refuses a bad address or a missing network with a posted error, and otherwise passes the request
 * to Transfers. That starts Perform through std::async and keeps the future in a list, which
 * Collect goes through in the input phase. A finished transfer leaves the list and its callback is
 * posted as a job. The threads share one flag, quitting, that makes them give up when Transfers is
 * destroyed.
 */
#include "platform/services/Http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <atomic>
#include <future>
#include <list>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/host/QtApplication.h"
#include "platform/scene/Jobs.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"

namespace pt {

std::string HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (Strings::EqualsIgnoreCase(key, name)) return value;
  }
  return "";
}

namespace Http {

namespace {

constexpr int WatchMilliseconds = 50;

// Runs on a thread of its own, so that a slow server holds up neither the game nor the backend.
HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>& quitting) {
  QEventLoop loop;
  QNetworkAccessManager network;
  const QNetworkRequest wanted(QUrl(QString::fromStdString(request.address)));
  // Declared after the manager, which owns its replies as children, so that the reply is destroyed
  // first and not a second time by the manager.
  const std::unique_ptr<QNetworkReply> reply(
      request.method == HttpRequest::Method::Head ? network.head(wanted) : network.get(wanted));
  HttpResponse response;
  const auto giveUp = [&](const char* reason) {
    // The first reason stays. Aborting emits finished, which ends the loop below.
    if (response.error.empty()) response.error = reason;
    reply->abort();
  };
  const QDeadlineTimer deadline(static_cast<qint64>(request.timeoutSeconds * 1000));
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (quitting || deadline.hasExpired()) giveUp("The request timed out");
  });
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
    // Nothing is read before the end, so the available bytes are the whole answer so far. Exactly
    // maxBytes still passes.
    if (std::cmp_greater(reply->bytesAvailable(), request.maxBytes)) giveUp("The answer is too large");
  });
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  watch.start(WatchMilliseconds);
  loop.exec();

  if (!response.error.empty()) return response;
  // Qt counts a status such as 404 as an error too, so a response can hold an error together with
  // a status, headers and a body.
  if (reply->error() != QNetworkReply::NoError) response.error = reply->errorString().toStdString();
  response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  for (const auto& [name, value] : reply->rawHeaderPairs())
    response.headers.emplace_back(name.toStdString(), value.toStdString());
  response.body = ToBytes(reply->readAll().toStdString());
  return response;
}

class Transfers : public Object {
 public:
  Transfers() {
    QtApplication::Ensure();
    Runtime::On(Phase::Input).Add(this, &Transfers::Collect);
  }
  ~Transfers() override { quitting = true; }

  void Start(const HttpRequest& request, Action<const HttpResponse&> onAnswer) {
    running.push_back(
        {std::async(std::launch::async, Perform, request, std::cref(quitting)), std::move(onAnswer)});
  }

 private:
  struct Transfer {
    std::future<HttpResponse> response;
    Action<const HttpResponse&> onAnswer;
  };

  // A simulated frame waits for every answer.
  void Collect() {
    running.remove_if([](Transfer& transfer) {
      if (!Runtime::options().simulated &&
          transfer.response.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
      // A future gives its result once, so the entry must leave the list with it.
      Jobs::Post([onAnswer = transfer.onAnswer, response = transfer.response.get()] { onAnswer(response); });
      return true;
    });
  }

  // Declared before the list, so that it outlives the futures: each waits in its destructor for
  // its thread, which still reads this flag.
  std::atomic<bool> quitting = false;
  std::list<Transfer> running;
};

ProcessState<Transfers> transfers;

}  // namespace

bool IsValidAddress(std::string_view address) {
  const QUrl url(QString::fromUtf8(QByteArrayView(address)));
  return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

void Send(const HttpRequest& request, Action<const HttpResponse&> onAnswer) {
  const char* error = !IsValidAddress(request.address) ? "The address is not a web address"
                      : !Device::IsNetworkReachable()  ? "There is no network"
                                                       : nullptr;
  if (error) return Jobs::Post([onAnswer, error] { onAnswer({.error = error}); });
  transfers->Start(request, std::move(onAnswer));
}

}  // namespace Http
}  // namespace pt
