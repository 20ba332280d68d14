/*
 * Reads and writes one secret entry through QtKeychain jobs under the constructor's service name
 * and the fixed key kKey. Run starts a job and spins a local event loop until the job finishes or
 * the wait runs out. Read and Write differ only in the job they hand to Run.
 */
#include "PasswordStore.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

constexpr int kLongestWaitMs = 3000;
const QString kKey = "DefPass";

struct Outcome {
    bool done = false;
    bool ok = false;
    QString text;
};

// Runs a job and waits for it, at most kLongestWaitMs; a job that answers later deletes itself.
std::shared_ptr<Outcome> Run(QKeychain::Job* job) {
    // Held by a shared pointer so the result stays alive for the lambda that fills it and for the
    // caller after the loop is gone.
    auto outcome = std::make_shared<Outcome>();
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job* finished) {
        outcome->done = true;
        outcome->ok = finished->error() == QKeychain::NoError;
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished))
            outcome->text = read->textData();
        loop.quit();
    });
    QTimer::singleShot(kLongestWaitMs, &loop, &QEventLoop::quit);
    job->setAutoDelete(true);
    job->setKey(kKey);
    job->start();
    // The job may already have finished inside start(), and then no loop runs; after a timeout
    // done and ok stay false, so the caller sees a failure.
    if (!outcome->done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return outcome;
}

} // namespace

PasswordStore::PasswordStore(QString service) : service_(std::move(service)) {}

std::optional<QString> PasswordStore::Read() const {
    const auto outcome = Run(new QKeychain::ReadPasswordJob(service_));
    // An empty stored text counts as no password.
    if (!outcome->ok || outcome->text.isEmpty())
        return std::nullopt;
    return outcome->text;
}

bool PasswordStore::Write(const QString& password) const {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setTextData(password);
    return Run(job)->ok;
}
