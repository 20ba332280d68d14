#include "MimeText.h"

#include "NumberedTexts.h"

#include <QLocale>
#include <QStringList>
#include <QUuid>
#include <algorithm>

namespace {

constexpr int kLineWindow = 70;
constexpr int kLongestLine = 76;
const QByteArray kBreak = "\r\n";

// How much of a full window a soft break may take without splitting an escape or a line break.
qsizetype HardCut(const QByteArray& chunk) {
    qsizetype cut = chunk.size();
    if (chunk[cut - 1] == '=')
        cut -= 1;
    else if (chunk[cut - 2] == '=')
        cut -= 2;
    if (chunk[cut - 1] == '\r')
        cut -= 1;
    return cut;
}

} // namespace

QByteArray CrLfLineBreaks(const QByteArray& text) {
    QByteArray out;
    out.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += kBreak;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray Base64Encode(const QByteArray& source, Base64Wrap wrap) {
    const QByteArray encoded = source.toBase64();
    if (wrap == Base64Wrap::No || source.size() < 77)
        return encoded;
    QByteArray out;
    for (qsizetype at = 0; at < encoded.size(); at += kLongestLine) {
        if (at > 0)
            out += kBreak;
        out += encoded.mid(at, kLongestLine);
    }
    return out;
}

QByteArray Base64Decode(const QByteArray& text) {
    return QByteArray::fromBase64(text.trimmed());
}

QByteArray WrapBodyLines(const QByteArray& text) {
    if (text.size() < kLongestLine)
        return text;
    QByteArray out;
    qsizetype at = 0;
    while (true) {
        const QByteArray chunk = text.mid(at, kLineWindow);
        // Every break is soft, also after a tag: a real line break there would put a blank into the card's
        // text where the page has none.
        qsizetype cut = chunk.lastIndexOf('>') + 1;
        if (cut <= 0)
            cut = chunk.lastIndexOf(' ') + 1;
        if (cut <= 0)
            cut = HardCut(chunk);
        out += chunk.left(cut) + "=" + kBreak;
        at += cut;
        const qsizetype left = text.size() - at;
        if (left <= 0)
            break;
        if (left < kLongestLine) {
            out += text.mid(at);
            break;
        }
    }
    return out;
}

QByteArray EscapeBody(const QByteArray& text) {
    QByteArray out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '=' || byte > 127)
            out += '=' + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
        else
            out += c;
    }
    return out;
}

QByteArray PlainTextBody() {
    QByteArray out;
    for (int id : {165, 166, 167})
        out += QByteArray(NumberedText(id).data(), qsizetype(NumberedText(id).size())) + kBreak;
    return out + kBreak;
}

QByteArray EncodeTextBody(const QString& text) {
    // RFC 2045 6.7 (3): a blank at the end of a line would be lost on the way.
    QStringList lines = text.split('\n');
    for (QString& line : lines) {
        while (line.endsWith(' ') || line.endsWith('\t') || line.endsWith('\r'))
            line.chop(1);
    }
    return WrapBodyLines(EscapeBody(CrLfLineBreaks(lines.join('\n').toUtf8()))) + kBreak + kBreak;
}

QByteArray DateHeader(const QDateTime& when) {
    return "Date: " + QLocale::c().toString(when.toUTC(), "ddd, dd MMM yyyy hh:mm:ss").toLatin1() + " GMT";
}

QByteArray NewUniqueId() {
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toUpper().replace('-', '.');
}

QByteArray DisplayName(const QString& name) {
    const QByteArray encoded = HeaderText(name);
    if (encoded.startsWith("=?"))
        return encoded;
    // RFC 5322 3.2.3: a phrase of atoms stays as it is; anything else ("Smith, Ann", quotes, parentheses,
    // "<",
    // ";") would split or end the address, so the whole name goes in quotes.
    static const QByteArray kAtomSpecials = "!#$%&'*+-/=?^_`{|}~ ";
    const bool phrase = std::all_of(encoded.begin(), encoded.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               kAtomSpecials.contains(c);
    });
    if (phrase)
        return encoded;
    QByteArray quoted = "\"";
    for (const char c : encoded) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

QByteArray HeaderText(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) > 127 || c == '\r' || c == '\n')
            return "=?utf-8?B?" + bytes.toBase64() + "?=";
    }
    return bytes;
}

QByteArray DotStuffed(const QByteArray& message) {
    QByteArray out = message.startsWith('.') ? "." + message : message;
    return out.replace("\r\n.", "\r\n..");
}
