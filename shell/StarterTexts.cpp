/*
 * Holds the starter cards' words in four languages and puts them into page markup. StarterText
 * finds a key by a linear search of the table and picks the column for the locale's language, with
 * English for any other language. FillStarterTexts scans a page for [[key]] placeholders and
 * rebuilds the text. It copies the gaps between matches as they are and replaces each known key
 * with its words escaped as markup text. An unknown key stays as written, so it shows on the page
 * as its placeholder.
 */
#include "StarterTexts.h"

#include "MarkupText.h"

#include <QRegularExpression>

namespace {

// The texts are UTF-8 literals. Keys use only lowercase letters and dots, which is all the
// placeholder pattern in FillStarterTexts can match.
struct Words {
    const char* key;
    const char* en;
    const char* de;
    const char* fr;
    const char* es;
};

// French puts a no-break space before "!" and inside « ».
constexpr Words kWords[] = {
    {"wishes", "Write your wishes here", "Schreiben Sie hier Ihre Wünsche", "Écrivez vos vœux ici",
     "Escribe aquí tus deseos"},
    {"photo", "Click 'add picture' to put your photo here",
     "Klicken Sie auf „add picture“, um Ihr Foto hier einzufügen",
     "Cliquez sur «\u00A0add picture\u00A0» pour placer votre photo ici",
     "Haz clic en «add picture» para poner tu foto aquí"},
    {"kidbirthday.title", "Happy Birthday!", "Alles Gute zum Geburtstag!", "Joyeux anniversaire\u00A0!",
     "¡Feliz cumpleaños!"},
    {"grownupbirthday.title", "Happy Birthday", "Herzlichen Glückwunsch zum Geburtstag", "Bon anniversaire",
     "Feliz cumpleaños"},
    {"wedding.title", "We are getting married", "Wir heiraten", "Nous nous marions", "Nos casamos"},
    {"wedding.invite", "Write your names, the date and the place here",
     "Schreiben Sie hier Ihre Namen, das Datum und den Ort", "Écrivez ici vos prénoms, la date et le lieu",
     "Escribe aquí vuestros nombres, la fecha y el lugar"},
    {"wedding.schedule", "The day's schedule", "Der Ablauf des Tages", "Le programme de la journée",
     "El programa del día"},
    {"wedding.time", "Time", "Uhrzeit", "Heure", "Hora"},
    {"wedding.what", "What", "Programm", "Programme", "Programa"},
    {"wedding.ceremony", "Ceremony", "Trauung", "Cérémonie", "Ceremonia"},
    {"wedding.reception", "Reception", "Empfang", "Vin d’honneur", "Recepción"},
    {"wedding.dinner", "Dinner", "Abendessen", "Dîner", "Cena"},
    {"wedding.dancing", "Dancing", "Tanz", "Soirée dansante", "Baile"},
    {"thankyou.title", "Thank you!", "Danke!", "Merci\u00A0!", "¡Gracias!"},
    {"newbaby.title", "Welcome, little one!", "Willkommen, kleiner Schatz!", "Bienvenue, petit trésor\u00A0!",
     "¡Bienvenido, pequeñín!"},
    {"newbaby.more", "More photos", "Noch mehr Fotos", "Encore des photos", "Más fotos"},
    {"getwell.title", "Get well soon!", "Gute Besserung!", "Bon rétablissement\u00A0!",
     "¡Que te mejores pronto!"},
    {"christmas.title", "Merry Christmas", "Frohe Weihnachten", "Joyeux Noël", "Feliz Navidad"},
    {"newyear.title", "Happy New Year!", "Frohes neues Jahr!", "Bonne année\u00A0!", "¡Feliz Año Nuevo!"},
    {"easter.title", "Happy Easter", "Frohe Ostern", "Joyeuses Pâques", "Felices Pascuas"},
    {"diwali.title", "Happy Diwali", "Fröhliches Diwali", "Joyeux Diwali", "Feliz Diwali"},
    {"sympathy.title", "With deepest sympathy", "In stiller Anteilnahme", "Sincères condoléances",
     "Con nuestro más sentido pésame"},
    {"party.title", "You're invited to a party!", "Einladung zur Party!",
     "Vous êtes invités à une fête\u00A0!", "¡Estáis invitados a una fiesta!"},
};

// Only the language is checked, not the country, so German or French of any country get those
// columns; every other language, including QLocale::C, gets English.
const char* InLanguage(const Words& words, QLocale::Language language) {
    switch (language) {
    case QLocale::German:
        return words.de;
    case QLocale::French:
        return words.fr;
    case QLocale::Spanish:
        return words.es;
    default:
        return words.en;
    }
}

} // namespace

QString StarterText(const QString& key, const QLocale& locale) {
    // The comparison is exact and case-sensitive, and the first entry with the key wins.
    for (const Words& words : kWords)
        if (key == QLatin1String(words.key))
            return QString::fromUtf8(InLanguage(words, locale.language()));
    // An empty result stands for an unknown key; FillStarterTexts keeps the placeholder whenever
    // the words are empty.
    return {};
}

QByteArray FillStarterTexts(const QByteArray& page, const QLocale& locale) {
    // Two brackets, then one or more lowercase letters or dots as group 1, then two brackets:
    // "[[wedding.time]]" yields "wedding.time", while "[[Photo]]" does not match. It is static, so
    // it is compiled once.
    static const QRegularExpression placeholder(QStringLiteral(R"(\[\[([a-z.]+)\]\])"));
    // The matching runs on the decoded QString, so match offsets and mid() both count the same
    // UTF-16 units.
    const QString text = QString::fromUtf8(page);
    QString filled;
    // done is the offset just past the last placeholder handled, 0 before the first.
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        const QString words = StarterText(match.captured(1), locale);
        // Copies the plain text between the previous placeholder and this one.
        filled += text.mid(done, match.capturedStart() - done);
        // Known words are escaped so characters such as < or & stay text; an unknown key puts back
        // the whole match, brackets included.
        filled += words.isEmpty() ? match.captured() : EscapedMarkup(words, pls::page::EscapeMode::Text);
        done = match.capturedEnd();
    }
    // Adds the text after the last placeholder; a page with no placeholders comes back as its
    // whole text, re-encoded as UTF-8.
    return (filled + text.mid(done)).toUtf8();
}
