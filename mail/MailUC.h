#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <functional>

class QSslSocket;

// The mail control: builds the current page as an HTML e-mail (a MIME message with the pictures as related
// parts) and sends it over SMTP (RFC 5321) on the user-interface thread, without threads of its own. Name
// resolution, connecting and the whole dialogue run on socket signals; ConnectAndSend only starts them and
// the end is reported through OnSendComplete. Where the server offers STARTTLS (RFC 3207) the dialogue turns
// encrypted before any login; port 465 is TLS from the start (RFC 8314).
class MailUC : public QObject {
    Q_OBJECT

public:
    static constexpr int kConnected = 100;
    // ConnectAndSend's answer when an address, a name or the subject cannot go into the message's head.
    static constexpr int kHeadRefused = 1;
    static constexpr int kDefaultTimeoutMs = 60'000;

    enum class Rendering { Smtp, EmlFile };

    // A picture of the message and the identifier that its HTML refers to it by ("cid:" + id).
    struct Picture {
        QString path;
        QByteArray id;
    };

    explicit MailUC(QObject* parent = nullptr);
    ~MailUC() override;

    // The message of one page. `html` is the page as ReadCardPage gives it, `picturePaths` the full paths of
    // its pictures joined with "*"; paths that name no file are skipped, a path named twice goes once. The
    // page's references to those files become their parts' cid: addresses; nothing else of it changes. `text`
    // is the plain-text part; without it the part holds the fixed lines for readers without HTML.
    void PrepareEmail(const QByteArray& html, const QString& picturePaths, const QString& text = {});
    // The message of HTML that already refers to its pictures by their identifiers.
    void PrepareMessage(const QByteArray& cidHtml, const QList<Picture>& pictures, const QString& text);
    bool EmailAvailable() const { return emailAvailable_; }
    // The .eml text of the message, or "" while no send has passed its checks.
    QByteArray EmailFileText() const;
    // The message as written to a file or sent (before the SMTP dot-stuffing).
    QByteArray BuildMessageText(Rendering rendering) const;
    QByteArray HtmlBody() const { return htmlBody_; }
    // The plain-text part as it goes out (quoted-printable).
    QByteArray PlainBody() const { return plainBody_; }
    // Element 0 is always empty.
    const QList<QByteArray>& PictureParts() const { return pictureParts_; }

    QString ToEmail() const { return toEmail_; }
    QString Subject() const { return subject_; }
    QString Server() const { return server_; }
    // The size of the last message handed to the server, in bytes.
    qint64 SentSize() const { return sentSize_; }

    void SetFromName(const QString& text) { fromName_ = text.trimmed(); }
    void SetFromEmail(const QString& text) { fromEmail_ = text.trimmed(); }
    void SetToName(const QString& text) { toName_ = text.trimmed(); }
    void SetToEmail(const QString& text) { toEmail_ = text.trimmed(); }
    void SetSubject(const QString& text) { subject_ = text.trimmed(); }
    // "host" (port 25), or "host:port"; 465 is TLS from the start.
    void SetServer(const QString& text) { server_ = text.trimmed(); }
    void SetUserName(const QString& text);
    void SetPassword(const QString& text);
    QByteArray UserNameBase64() const { return userBase64_; }
    QByteArray PasswordBase64() const { return passwordBase64_; }
    QByteArray PlainLogin() const { return plainLogin_; }

    // The default mail account: none on this platform.
    QString DefEmail() const { return {}; }
    QString DefServer() const { return {}; }
    QString DefFrom() const { return {}; }

    // "host:port" of a server text, the host in lower case: what the user's trust is kept under.
    static QString ServerKey(const QString& server);

    int StartUp(QString& errorText);
    void CloseDown();
    // kConnected when the dialogue has begun; kHeadRefused, before any connection, with what the person is
    // told in `errorText`; else the id of the numbered text put into `errorText`.
    int ConnectAndSend(QString& errorText);
    void ResetEmail();
    void DisConnect();
    bool IsOnline() const;
    bool IsConnectionProxy() const;
    bool Sending() const { return socket_ != nullptr; }

    // For tests and for users with their own certificate authority: certificates trusted besides the
    // system's.
    void AddTrustedCertificates(const QList<QSslCertificate>& certificates);
    // A server that offers no STARTTLS on a connection without TLS never gets the password unless this is
    // set.
    void SetAllowUnencryptedPassword(bool allow) { allowUnencrypted_ = allow; }
    // The SHA-256 digest of a certificate that the user trusts for this server though nobody vouches for it;
    // empty for none. Any other certificate that cannot be verified stops the send before anything is sent.
    void SetPinnedCertificate(const QByteArray& sha256) { pinned_ = sha256; }
    // The certificate that stopped the last send because it could not be verified; null when none did.
    QSslCertificate UnverifiedCertificate() const { return unverified_; }
    // The port that is TLS from the start: 465, or a test server's own.
    void SetImplicitTlsPort(quint16 port) { implicitTlsPort_ = port; }
    // The longest wait for the connection, a reply or a write.
    void SetTimeout(int milliseconds) { timer_.setInterval(milliseconds); }
    // Replaces the system's connection state (tests).
    void SetOnlineProbe(std::function<bool()> probe) { onlineProbe_ = std::move(probe); }

signals:
    void OnConnect();
    void OnSendComplete(bool success, const QString& message);

private:
    enum Dialogue {
        Greeting = 0,
        Ehlo = 1,
        StartTls = 2,
        AuthLogin = 3,
        AuthPlain = 4,
        MailFrom = 5,
        RcptTo = 7,
        Data = 8,
        MessageSent = 9,
        Quit = 10
    };

    static QByteArray MakePicturePart(const QString& path, const QByteArray& id);
    int CheckInput() const;
    QString HeadRefusal() const;
    void ComputeLogin();
    void Send(const QByteArray& line);
    void ReadReplies();
    void Reply(int code, const QByteArray& block);
    void ReplyToEhlo();
    void SendMailFrom();
    void SocketError();
    void CertificateErrors(const QList<QSslError>& errors);
    void EndDialogue(bool success, const QString& message);
    QString LoginName() const;
    QByteArray GreetingName() const;

    QString fromName_, fromEmail_, toName_, toEmail_, subject_, server_, userName_, password_;
    QByteArray userBase64_, passwordBase64_, plainLogin_;
    QByteArray htmlBody_;
    QByteArray plainBody_;
    QList<QByteArray> pictureParts_{QByteArray()};
    bool emailAvailable_ = false;

    int startState_ = 0;
    QSslSocket* socket_ = nullptr;
    bool connected_ = false;
    Dialogue state_ = Greeting;
    QByteArray pending_;    // received bytes of a reply line not yet complete
    QByteArray replyLines_; // the lines of the reply being received
    QByteArray replyText_;  // every reply since the greeting was accepted
    qint64 sizeLimit_ = 0;  // SIZE declared by the server (RFC 1870); 0 when none
    qint64 sentSize_ = 0;
    QList<QSslError> sslErrors_;
    QList<QSslCertificate> trusted_;
    bool allowUnencrypted_ = false;
    QByteArray pinned_;
    QSslCertificate unverified_;
    quint16 implicitTlsPort_ = 465;
    QTimer timer_;
    std::function<bool()> onlineProbe_;
};
