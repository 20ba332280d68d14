/*
 * Sends a prepared message over SMTP with a QSslSocket, driven by Qt signals. PrepareEmail encodes
 * the HTML, the picture parts and the plain text. ConnectAndSend checks the input, opens the
 * socket and returns at once; ReadReplies then gathers whole replies and Reply moves through one
 * state per reply up to QUIT. A single-shot timer restarts on each write and read and ends the
 * dialogue on silence. EndDialogue disconnects first, so OnSendComplete is emitted at most once
 * per connection. BuildMessageText renders the same parts either for SMTP or for a saved file.
 */
#include "MailUC.h"

#include "AddressLists.h"
#include "Document.h"
#include "MimeText.h"
#include "NumberedTexts.h"
#include "PageReferences.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QHostInfo>
#include <QMimeDatabase>
#include <QNetworkInformation>
#include <QNetworkProxyFactory>
#include <QSslConfiguration>
#include <QSslSocket>
#include <algorithm>

namespace {

// SMTP and MIME lines end in CR LF, so every line of the message uses this ending.
const QByteArray kBreak = "\r\n";
// The outer boundary. It is used alone when there are no pictures.
const QByteArray kBoundaryA = "PLS2_A_3435FE2_6617A_AA";
// The inner boundary, used for the text and HTML alternatives only when there are pictures.
const QByteArray kBoundaryB = "PLS2_B_3435FE2_6617B_BB";
// The port used when the server text names none or names an unusable one.
constexpr quint16 kSmtpPort = 25;
// Shown when the server asks for a login on a connection without encryption and the user has not
// allowed that for this server.
const QString kUnprotectedPassword =
    "This server does not protect your password: it offers no encryption (STARTTLS), so anyone on the way "
    "could read it. Nothing was sent. Use the server's encrypted port (often 465 or 587), or tick \"Allow "
    "sending my password unencrypted to this server\" if you trust every network between you and it.";

QString Text(int id) {
    const std::string_view text = NumberedText(id);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

struct ServerAddress {
    QString host;
    quint16 port = kSmtpPort;
};

// "smtp.example.org:587" gives that host and port 587, and "smtp.example.org" gives port 25.
// "host:0", "host:abc" and ":25" keep the whole text as the host with port 25; the last one
// because a colon at index 0 is not taken as a separator.
ServerAddress ParseServer(const QString& server) {
    const qsizetype colon = server.lastIndexOf(':');
    // One colon only: more are an IPv6 address without a port.
    if (colon > 0 && server.indexOf(':') == colon) {
        bool ok = false;
        const uint port = server.mid(colon + 1).toUInt(&ok);
        if (ok && port > 0 && port <= 65535)
            return {server.left(colon), quint16(port)};
    }
    return {server, kSmtpPort};
}

// The error numbers the messages have always shown, for the failures a user meets.
int ErrorNumber(QAbstractSocket::SocketError error) {
    // Any other error is shown as 10000 plus Qt's value for it.
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return 10061;
    case QAbstractSocket::SocketTimeoutError:
        return 10060;
    case QAbstractSocket::NetworkError:
        return 10051;
    case QAbstractSocket::SocketAccessError:
        return 10013;
    default:
        return 10000 + int(error);
    }
}

// The header declares quoted-printable, so the body passed in must already be in that form; the
// charset parameter is folded onto a tab-indented line.
QByteArray TextPart(const QByteArray& boundary, const QByteArray& type, const QByteArray& body) {
    return "--" + boundary + kBreak + "Content-Type: text/" + type + ";" + kBreak + "\tcharset=\"utf-8\"" +
           kBreak + "Content-Transfer-Encoding: quoted-printable" + kBreak + kBreak + body;
}

// Both sides are upper-cased, so a keyword matches in any case and anywhere in the text.
bool ContainsNoCase(const QByteArray& text, const QByteArray& word) {
    return text.toUpper().contains(word.toUpper());
}

// The page with each reference to a picture file of `ids` made its part's address (RFC 2392); data: and web
// pictures stay as they are.
QByteArray CidPage(const QByteArray& html, const QHash<QString, QByteArray>& ids) {
    // Only references to card files whose name was given an id are rewritten. A picture left out
    // of `ids`, for example a missing file, keeps its original reference.
    const auto page =
        pls::page::Document::parse(std::string_view(html.constData(), std::size_t(html.size())));
    for (const pls::page::PageReference& reference : pls::page::pageReferences(*page)) {
        const QString name = QString::fromStdString(reference.reference.name);
        if (reference.reference.kind == pls::page::ReferenceKind::CardFile && ids.contains(name))
            page->setAttribute(*reference.element, reference.attribute,
                               "cid:" + ids.value(name).toStdString());
    }
    return QByteArray::fromStdString(page->source());
}

} // namespace

// The timeout rounds up to whole seconds: an interval of 1500 ms reads "2 seconds". connected_
// tells a silent server apart from a connection that never came about.
MailUC::MailUC(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(kDefaultTimeoutMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        const int seconds = (timer_.interval() + 999) / 1000;
        EndDialogue(false, connected_
                               ? QString("The server did not answer within %1 seconds.").arg(seconds)
                               : QString("No connection to the server within %1 seconds.").arg(seconds));
    });
}

// Aborts any open socket, so no handler can reach a destroyed control.
MailUC::~MailUC() {
    DisConnect();
}

// ---- The message ----

void MailUC::PrepareEmail(const QByteArray& html, const QString& picturePaths, const QString& text) {
    // Paths are '*'-separated and trimmed. Anything that is not a file is skipped, and files with
    // the same name are taken once: with "a/p.jpg*b/p.jpg" only a/p.jpg goes, and every reference
    // to p.jpg points to it. The page is reparsed only when there is a picture.
    QHash<QString, QByteArray> ids;
    QList<Picture> pictures;
    for (const QString& each : picturePaths.split('*', Qt::SkipEmptyParts)) {
        const QString path = each.trimmed();
        const QString name = QFileInfo(path).fileName();
        if (!QFileInfo(path).isFile() || ids.contains(name))
            continue;
        ids.insert(name, NewUniqueId());
        pictures.append({path, ids.value(name)});
    }
    PrepareMessage(ids.isEmpty() ? html : CidPage(html, ids), pictures, text);
}

void MailUC::PrepareMessage(const QByteArray& cidHtml, const QList<Picture>& pictures, const QString& text) {
    // The message cannot be saved until the next ConnectAndSend passes its checks.
    emailAvailable_ = false;
    // The first element is always empty, so the message has pictures exactly when there is more
    // than one element, which is what BuildMessageText tests.
    pictureParts_ = {QByteArray()};
    for (const Picture& picture : pictures)
        pictureParts_.append(MakePicturePart(picture.path, picture.id));
    // Wrapped only now, so that no identifier is cut by a line break and no line grows past 76 characters.
    htmlBody_ = WrapBodyLines(EscapeBody(CrLfLineBreaks(cidHtml.trimmed())));
    // When the given text is only blanks, PlainTextBody supplies the plain part.
    plainBody_ = text.trimmed().isEmpty() ? PlainTextBody() : EncodeTextBody(text);
}

// A file that cannot be opened still gives a part, with an empty body. The part ends in a blank
// line, since BuildMessageText sets the parts one after another.
QByteArray MailUC::MakePicturePart(const QString& path, const QByteArray& id) {
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The registered type (RFC 2046 4.2: image/jpeg, never image/JPG), from the name and the bytes.
    const QByteArray type = QMimeDatabase().mimeTypeForFileNameAndData(fileName, bytes).name().toUtf8();
    return "--" + kBoundaryA + kBreak + "Content-Type: " + type + ";" + kBreak + "\tName=\"" +
           HeaderText(fileName) + "\"" + kBreak + "Content-Transfer-Encoding: base64" + kBreak +
           "Content-ID: <" + id + ">" + kBreak + kBreak + Base64Encode(bytes, Base64Wrap::Yes) + kBreak +
           kBreak;
}

// Empty until a send has passed its checks, so Save Copy cannot write a message that was never
// accepted for sending.
QByteArray MailUC::EmailFileText() const {
    return emailAvailable_ ? BuildMessageText(Rendering::EmlFile) : QByteArray();
}

// The renderings differ only in the case of the From and To header names, the blank between a
// display name and its address, the Message-ID and the final CR LF. The Message-ID is new on every
// call and is written only for SMTP.
QByteArray MailUC::BuildMessageText(Rendering rendering) const {
    const bool smtp = rendering == Rendering::Smtp;
    const QByteArray space = smtp ? " " : "";
    const auto mailbox = [&](const QString& name, const QString& address) {
        return (name.isEmpty() ? QByteArray() : DisplayName(name) + space) + "<" + address.toUtf8() + ">";
    };
    QByteArray text = (smtp ? "From: " : "FROM: ") + mailbox(fromName_, fromEmail_) + kBreak;
    text += (smtp ? "To: " : "TO: ") + mailbox(toName_, toEmail_) + kBreak;
    text += "Subject: " + HeaderText(subject_) + kBreak;
    text += DateHeader() + kBreak;
    if (smtp)
        text += "Message-ID: <" + NewUniqueId() + "@" + ParseServer(server_).host.toUtf8() + ">" + kBreak;
    text += "MIME-Version: 1.0" + kBreak;
    // With pictures, the message is multipart/related holding the multipart/alternative (plain,
    // then HTML), followed by each picture part. Without them, it is the alternative part alone.
    const bool pictures = pictureParts_.size() > 1;
    if (pictures) {
        text += "Content-Type: multipart/related;" + kBreak + "\tboundary=\"" + kBoundaryA + "\";" + kBreak +
                "\ttype=\"multipart/alternative\"" + kBreak + "X-Mailer: Pageloft Studio v. 2" + kBreak +
                kBreak;
        text += "--" + kBoundaryA + kBreak + "Content-Type: multipart/alternative;" + kBreak +
                "\tboundary=\"" + kBoundaryB + "\"" + kBreak + kBreak;
        text += TextPart(kBoundaryB, "plain", plainBody_);
        text += TextPart(kBoundaryB, "html", htmlBody_ + kBreak + kBreak);
        text += "--" + kBoundaryB + "--" + kBreak + kBreak;
        for (const QByteArray& part : pictureParts_)
            text += part;
        text += "--" + kBoundaryA + "--";
    } else {
        text += "Content-Type: multipart/alternative;" + kBreak + "\tboundary=\"" + kBoundaryA + "\"" +
                kBreak + "X-Mailer: Pageloft Studio v. 2" + kBreak + kBreak;
        text += TextPart(kBoundaryA, "plain", plainBody_);
        text += TextPart(kBoundaryA, "html", htmlBody_ + kBreak + kBreak);
        text += "--" + kBoundaryA + "--" + kBreak;
    }
    if (smtp && pictures)
        text += kBreak;
    return text;
}

QString MailUC::ServerKey(const QString& server) {
    // Equal servers give equal keys: "Smtp.Example.org" and "smtp.example.org:25" both give
    // "smtp.example.org:25".
    const ServerAddress address = ParseServer(server.trimmed());
    return address.host.toLower() + ":" + QString::number(address.port);
}

// ---- Login data ----

void MailUC::SetUserName(const QString& text) {
    // The encoded login is recomputed on each change, so it follows the values the control now
    // holds.
    userName_ = text.trimmed();
    ComputeLogin();
}

void MailUC::SetPassword(const QString& text) {
    password_ = text.trimmed();
    ComputeLogin();
}

QString MailUC::LoginName() const {
    return userName_.isEmpty() ? fromEmail_.section('@', 0, 0) : userName_;
}

QByteArray MailUC::GreetingName() const {
    // RFC 5321 4.1.1.1: this machine's name, else its address as a literal. Never the login name, which
    // would go out before any encryption.
    const QString host = QHostInfo::localHostName();
    const bool domain = !host.isEmpty() && std::all_of(host.begin(), host.end(), [](QChar c) {
        return (c.isLetterOrNumber() && c.unicode() < 128) || c == '-' || c == '.';
    });
    if (domain)
        return host.toUtf8();
    const QHostAddress local = socket_ ? socket_->localAddress() : QHostAddress(QHostAddress::LocalHost);
    return local.protocol() == QAbstractSocket::IPv6Protocol ? "[IPv6:" + local.toString().toUtf8() + "]"
                                                             : "[" + local.toString().toUtf8() + "]";
}

// The plain login is the user, a null, the user again, a null and the password, all in base64. It
// stays empty when either the user or the password is missing.
void MailUC::ComputeLogin() {
    const QByteArray user = LoginName().toUtf8();
    const QByteArray password = password_.toUtf8();
    userBase64_ = Base64Encode(user, Base64Wrap::No);
    passwordBase64_ = Base64Encode(password, Base64Wrap::No);
    plainLogin_ = user.isEmpty() || password.isEmpty()
                      ? QByteArray()
                      : Base64Encode(user + '\0' + user + '\0' + password, Base64Wrap::No);
}

// ---- Session ----

int MailUC::StartUp(QString& errorText) {
    // Always succeeds, and errorText is left as it was.
    Q_UNUSED(errorText);
    // Qt's network layer needs no start-up of its own here.
    startState_ = kConnected;
    return startState_;
}

void MailUC::CloseDown() {
    // The prepared message is dropped as well, and startState_ 0 makes ConnectAndSend refuse until
    // StartUp runs again.
    DisConnect();
    startState_ = 0;
    pending_.clear();
    replyLines_.clear();
    replyText_.clear();
    htmlBody_.clear();
    emailAvailable_ = false;
    pictureParts_ = {QByteArray()};
}

// Drops what the last dialogue left in its reply buffers but keeps the prepared message.
void MailUC::ResetEmail() {
    pending_.clear();
    replyLines_.clear();
    replyText_.clear();
    DisConnect();
}

// socket_ is cleared before abort, so the handlers that check it (ReadReplies, SocketError,
// EndDialogue) do nothing for signals raised while the socket closes. deleteLater is used because
// this can run inside the socket's own signal.
void MailUC::DisConnect() {
    timer_.stop();
    connected_ = false;
    if (!socket_)
        return;
    QSslSocket* socket = socket_;
    socket_ = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

// A probe set on the control decides alone. When no reachability backend can be loaded, the
// network counts as online, and only a reported Disconnected counts as offline.
bool MailUC::IsOnline() const {
    if (onlineProbe_)
        return onlineProbe_();
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

// True when the system names a real proxy for this server. The socket is opened with NoProxy, so
// CheckInput refuses such a setup up front.
bool MailUC::IsConnectionProxy() const {
    const ServerAddress address = ParseServer(server_);
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(
        QNetworkProxyQuery(address.host, address.port, QString(), QNetworkProxyQuery::TcpSocket));
    return !proxies.isEmpty() && proxies.first().type() != QNetworkProxy::NoProxy &&
           proxies.first().type() != QNetworkProxy::DefaultProxy;
}

void MailUC::AddTrustedCertificates(const QList<QSslCertificate>& certificates) {
    // Applied at the next ConnectAndSend, together with the system's roots.
    trusted_ += certificates;
}

// Reports the first check that fails, as the number of its text, so the order of the checks is the
// order in which problems are reported. kConnected means all of them passed.
int MailUC::CheckInput() const {
    if (!IsOnline())
        return 152;
    if (IsConnectionProxy())
        return 153;
    if (server_.isEmpty())
        return 154;
    if (fromEmail_.isEmpty())
        return 156;
    if (!fromEmail_.contains('@'))
        return 157;
    if (toEmail_.isEmpty())
        return 158;
    if (!toEmail_.contains('@'))
        return 159;
    if (htmlBody_.isEmpty())
        return 160;
    return kConnected;
}

QString MailUC::HeadRefusal() const {
    // The same check the frame runs on its boxes, applied to the values this control will send.
    return ::HeadRefusal({{HeadField::ToAddress, toEmail_},
                          {HeadField::FromAddress, fromEmail_},
                          {HeadField::ToName, toName_},
                          {HeadField::FromName, fromName_},
                          {HeadField::Subject, subject_}});
}

// A result of kConnected means only that the connection has started. The outcome comes later
// through OnSendComplete.
int MailUC::ConnectAndSend(QString& errorText) {
    errorText.clear();
    if (startState_ != kConnected) {
        errorText = Text(147);
        return 147;
    }
    ResetEmail();
    const int checked = CheckInput();
    if (checked != kConnected) {
        errorText = Text(checked);
        return checked;
    }
    errorText = HeadRefusal();
    if (!errorText.isEmpty()) {
        // What was prepared before holds this head now: no copy of it may be saved either.
        emailAvailable_ = false;
        return kHeadRefused;
    }
    // Computed again because LoginName depends on the From address, which may have changed after
    // the last SetUserName or SetPassword.
    ComputeLogin();
    emailAvailable_ = true;
    // Cleared so that a limit from an earlier server does not apply to this one.
    sizeLimit_ = 0;
    sslErrors_.clear();
    unverified_ = QSslCertificate();

    socket_ = new QSslSocket(this);
    // No proxy is used, which matches the refusal in IsConnectionProxy.
    socket_->setProxy(QNetworkProxy::NoProxy);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Naming any certificate stops the engine from loading the system's roots when it needs them, and every
    // real server is then refused: name the system's roots with them.
    if (!trusted_.isEmpty())
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + trusted_);
    socket_->setSslConfiguration(tls);
    state_ = Greeting;
    connect(socket_, &QSslSocket::readyRead, this, &MailUC::ReadReplies);
    // Each chunk that leaves restarts the timer, so a large message is not cut off while bytes are
    // still moving.
    connect(socket_, &QSslSocket::bytesWritten, this, [this] { timer_.start(); });
    connect(socket_, &QSslSocket::errorOccurred, this, &MailUC::SocketError);
    connect(socket_, &QSslSocket::sslErrors, this, &MailUC::CertificateErrors);
    connect(socket_, &QSslSocket::encrypted, this, [this] {
        // Only the STARTTLS path greets again here. With implicit TLS, encrypted is the connection
        // signal below.
        if (state_ != StartTls)
            return;
        // RFC 3207 4.2: what the server said before the encryption counts no longer.
        replyText_.clear();
        state_ = Ehlo;
        Send("EHLO " + GreetingName());
    });
    const ServerAddress address = ParseServer(server_);
    // With implicit TLS the connection counts only once the handshake is done, so the server's
    // greeting is read over the encrypted channel.
    const bool implicitTls = address.port == implicitTlsPort_;
    connect(socket_, implicitTls ? &QSslSocket::encrypted : &QSslSocket::connected, this, [this] {
        connected_ = true;
        timer_.start();
        emit OnConnect();
    });
    connect(socket_, &QSslSocket::disconnected, this, [this] {
        // A server may close right after it accepted the message and QUIT.
        if (state_ == Quit)
            EndDialogue(true, {});
        else
            EndDialogue(false, "The server closed the connection.");
    });
    // Started before connecting, so a server that never answers still ends the dialogue.
    timer_.start();
    if (implicitTls)
        socket_->connectToHostEncrypted(address.host, address.port);
    else
        socket_->connectToHost(address.host, address.port);
    return kConnected;
}

void MailUC::CertificateErrors(const QList<QSslError>& errors) {
    // The certificate is compared by its SHA-256 digest, so the pin must hold that digest. Without
    // a match, the errors and the certificate are kept, the handshake fails and SocketError
    // reports it, and UnverifiedCertificate then gives the frame the certificate to ask about.
    QSslCertificate certificate = socket_->peerCertificate();
    if (certificate.isNull() && !errors.isEmpty())
        certificate = errors.first().certificate();
    // The user's word for exactly this certificate stands in for an authority's; any other stops here.
    if (!pinned_.isEmpty() && !certificate.isNull() &&
        certificate.digest(QCryptographicHash::Sha256) == pinned_) {
        socket_->ignoreSslErrors(errors);
        return;
    }
    sslErrors_ = errors;
    unverified_ = certificate;
}

void MailUC::SocketError() {
    if (!socket_)
        return;
    const QAbstractSocket::SocketError error = socket_->error();
    // Checked in order: an unknown host, then a failed handshake, then any failure before
    // connecting (shown with its number), then a close by the server, which counts as success only
    // after QUIT.
    if (error == QAbstractSocket::HostNotFoundError) {
        EndDialogue(false, Text(162));
    } else if (error == QAbstractSocket::SslHandshakeFailedError) {
        const QString reason =
            sslErrors_.isEmpty() ? socket_->errorString() : sslErrors_.first().errorString();
        EndDialogue(false, "The server's certificate cannot be verified; nothing was sent. " + reason);
    } else if (!connected_) {
        EndDialogue(false, Text(163) + QString::number(ErrorNumber(error)));
    } else if (error == QAbstractSocket::RemoteHostClosedError) {
        EndDialogue(state_ == Quit, state_ == Quit ? QString() : "The server closed the connection.");
    } else {
        EndDialogue(false, "Sending failed: " + socket_->errorString());
    }
}

void MailUC::Send(const QByteArray& line) {
    if (!socket_)
        return;
    // Appends the line end, and restarts the timer to wait for the reply.
    socket_->write(line + kBreak);
    timer_.start();
}

void MailUC::ReadReplies() {
    if (!socket_)
        return;
    timer_.start();
    pending_ += socket_->readAll();
    // A reply is complete with its last line: three digits and a blank (RFC 5321 4.2.1), however the bytes
    // were split on the way.
    for (qsizetype end = pending_.indexOf('\n'); end >= 0 && socket_; end = pending_.indexOf('\n')) {
        const QByteArray line = pending_.left(end + 1);
        pending_.remove(0, end + 1);
        replyLines_ += line;
        const QByteArray bare = line.trimmed();
        bool digits = false;
        const int code = bare.left(3).toInt(&digits);
        if (!digits || bare.size() < 3) {
            replyLines_.clear();
            continue;
        }
        if (bare.size() > 3 && bare[3] == '-')
            continue;
        const QByteArray block = replyLines_;
        replyLines_.clear();
        replyText_ += block;
        Reply(code, block);
    }
}

void MailUC::Reply(int code, const QByteArray& block) {
    const QString blockText = QString::fromUtf8(block);
    // Covers every state declared between MailFrom and Data: in them, any reply other than 250 or
    // 354 ends the send, with the code as the message.
    if (state_ >= MailFrom && state_ <= Data && code != 250 && code != 354) {
        EndDialogue(false, QString::number(code));
        return;
    }
    switch (state_) {
    case Greeting:
        if (code != 220) {
            EndDialogue(false, QString::number(code));
            return;
        }
        // Emptied so that ReplyToEhlo reads only the reply to EHLO.
        replyText_.clear();
        state_ = Ehlo;
        Send("EHLO " + GreetingName());
        break;
    case Ehlo:
        if (code != 250) {
            EndDialogue(false, blockText);
            return;
        }
        ReplyToEhlo();
        break;
    case StartTls:
        if (code != 220) {
            EndDialogue(false, blockText);
            return;
        }
        // The reply to the new EHLO is started by the encrypted handler in ConnectAndSend.
        socket_->startClientEncryption();
        break;
    case AuthLogin:
        if (code == 235) {
            SendMailFrom();
        } else if (code == 334) {
            // The server's 334 prompt is in base64. It is decoded and matched without regard to
            // case, and a prompt that names neither gets no answer until the timer ends the
            // dialogue.
            const QByteArray prompt = Base64Decode(block.mid(block.indexOf(' ') + 1));
            if (ContainsNoCase(prompt, "user"))
                Send(userBase64_);
            else if (ContainsNoCase(prompt, "pass"))
                Send(passwordBase64_);
        } else {
            EndDialogue(false, blockText);
        }
        break;
    case AuthPlain:
        if (code == 235)
            SendMailFrom();
        else if (code == 334)
            Send(plainLogin_);
        else
            EndDialogue(false, blockText);
        break;
    case MailFrom:
        // The guard above has already made sure the reply was 250.
        state_ = RcptTo;
        Send("RCPT TO: <" + toEmail_.toUtf8() + ">");
        break;
    case RcptTo:
        state_ = Data;
        Send("DATA");
        break;
    case Data:
        state_ = MessageSent;
        {
            // The size is counted before dot-stuffing, and a lone "." line ends the data.
            const QByteArray message = BuildMessageText(Rendering::Smtp);
            sentSize_ = message.size();
            socket_->write(DotStuffed(message) + "." + kBreak);
        }
        timer_.start();
        break;
    // Reached when the server answers the message's final dot.
    case MessageSent:
        // A refused message is a failed send, whatever QUIT brings.
        if (code != 250) {
            EndDialogue(false, QString::number(code));
            return;
        }
        state_ = Quit;
        Send("QUIT");
        break;
    case Quit:
        // Any reply to QUIT counts as success, since the message was already accepted.
        EndDialogue(true, {});
        break;
    }
}

void MailUC::ReplyToEhlo() {
    // "250-SIZE 35882577" gives mid(4) = "SIZE 35882577" and a limit of 35882577. A bare "SIZE"
    // has no blank after it once trimmed, so it sets no limit.
    for (const QByteArray& line : replyText_.split('\n')) {
        const QByteArray keyword = line.mid(4).trimmed().toUpper();
        if (keyword.startsWith("SIZE "))
            sizeLimit_ = keyword.mid(5).toLongLong();
    }
    // STARTTLS comes first, so the login and the choice of method are decided on the EHLO that
    // follows it. Without AUTH there is no login at all. LOGIN is preferred over PLAIN when both
    // are offered.
    const bool offersTls = ContainsNoCase(replyText_, "STARTTLS");
    if (offersTls && !socket_->isEncrypted()) {
        state_ = StartTls;
        Send("STARTTLS");
        return;
    }
    if (!ContainsNoCase(replyText_, "AUTH")) {
        SendMailFrom();
        return;
    }
    // Without TLS the login is readable by anyone on the way, and a server's missing STARTTLS may be
    // someone on the way who struck it out.
    if (!socket_->isEncrypted() && !allowUnencrypted_) {
        EndDialogue(false, kUnprotectedPassword);
        return;
    }
    if (password_.isEmpty()) {
        EndDialogue(false, "Password required.");
        return;
    }
    if (ContainsNoCase(replyText_, "LOGIN")) {
        state_ = AuthLogin;
        Send("AUTH LOGIN");
    } else {
        state_ = AuthPlain;
        Send("AUTH PLAIN");
    }
}

void MailUC::SendMailFrom() {
    // A limit of 0 means the server named none. A message of 2,000,000 bytes against a SIZE of
    // 1,000,000 ends the send before MAIL FROM.
    const qint64 size = BuildMessageText(Rendering::Smtp).size();
    if (sizeLimit_ > 0 && size > sizeLimit_) {
        EndDialogue(false, QString("The message has %1 bytes; the server takes at most %2 bytes. Use smaller "
                                   "pictures.")
                               .arg(size)
                               .arg(sizeLimit_));
        return;
    }
    state_ = MailFrom;
    Send("MAIL FROM: <" + fromEmail_.toUtf8() + ">");
}

void MailUC::EndDialogue(bool success, const QString& message) {
    // After the first call socket_ is null, so later timeouts or errors from the same connection
    // emit nothing.
    if (!socket_)
        return;
    // Closed first, so that a handler may start the next send at once.
    DisConnect();
    emit OnSendComplete(success, message);
}
