/*
 * Checks the address helpers: the rule for one e-mail address, the sender and recipient lists kept
 * after a send, and the byte-code form a password takes. The list cases put the new address in
 * front and drop a stored sender that differs only in case. They also leave out a recipient that
 * is part of a stored one and cut each list to eleven entries.
 */
#include "AddressLists.h"

#include <gtest/gtest.h>

namespace {

struct AddressCase {
    const char* name;
    QString text;
    bool valid;
};

class EmailAddressRule : public testing::TestWithParam<AddressCase> {};

TEST_P(EmailAddressRule, Holds) {
    EXPECT_EQ(IsEmailAddress(GetParam().text), GetParam().valid);
}

// Each row carries its own name, and the lambda hands it to gtest as the test's suffix, so a
// failing row is reported by name.
INSTANTIATE_TEST_SUITE_P(
    Rows, EmailAddressRule,
    testing::Values(AddressCase{"NameAtHostDotTwoLetters", "ann@host.de", true},
                    AddressCase{"LastDotBeforeOneLetter", "ann@host.d", false},
                    AddressCase{"NoAt", "ann.host.de", false}, AddressCase{"AtFirst", "@host.de", false},
                    AddressCase{"DotRightAfterAt", "ann@.de", false},
                    AddressCase{"OneCharacterEachSide", "a@b.cd", true}, AddressCase{"Empty", "", false},
                    AddressCase{"AccentsAreWelcome", "zoë@höhe.de", true},
                    AddressCase{"LineBreakInside", "ann@host.de\nx@y.de", false},
                    AddressCase{"DeleteInside", QString("ann@host.de") + QChar(0x7F), false},
                    AddressCase{"BlankInside", "ann @host.de", false},
                    AddressCase{"InAngles", "<ann@host.de>", false}),
    [](const testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

TEST(AddressLists, SenderDifferingOnlyInCaseIsNotAddedTwice) {
    EXPECT_EQ(SenderListAfterSend({"x@y.de", "Anna@Example.org", "z@y.de"}, "anna@example.org"),
              QStringList({"anna@example.org", "x@y.de", "z@y.de"}));
    // Also as the last entry, and without touching a longer address that ends the same way.
    EXPECT_EQ(SenderListAfterSend({"joanna@example.org", "ANNA@example.org"}, "anna@example.org"),
              QStringList({"anna@example.org", "joanna@example.org"}));
}

TEST(AddressLists, RecipientThatIsPartOfAStoredOneIsNotAdded) {
    EXPECT_EQ(RecipientListAfterSend({"joanna@example.org"}, "anna@example.org"),
              QStringList({"joanna@example.org"}));
    EXPECT_EQ(RecipientListAfterSend({"x@y.de"}, "ben@z.de"), QStringList({"ben@z.de", "x@y.de"}));
    EXPECT_EQ(RecipientListAfterSend({}, "ben@z.de"), QStringList({"ben@z.de"}));
}

TEST(AddressLists, KeepTheNewOneAndTenEarlierOnes) {
    QStringList twelve;
    for (int i = 0; i < 12; ++i)
        twelve.append(QString("p%1@x.de").arg(i));
    // Twelve stored entries plus the new one: the new one and p0 to p9 remain, so p10 and p11 fall
    // off the end.
    const QStringList recipients = RecipientListAfterSend(twelve, "new@x.de");
    EXPECT_EQ(recipients.size(), 11);
    EXPECT_EQ(recipients.first(), "new@x.de");
    EXPECT_EQ(recipients.last(), "p9@x.de");
    EXPECT_EQ(SenderListAfterSend(twelve, "new@x.de").size(), 11);
}

TEST(AddressLists, PasswordsAreStoredAsByteCodes) {
    // Each byte becomes its decimal number, joined by dots; an empty password gives an empty
    // string.
    EXPECT_EQ(EncodePassword("Ab1"), "65.98.49");
    EXPECT_EQ(EncodePassword(""), "");
    // Decoding skips a piece that is no number and the empty piece between two dots.
    EXPECT_EQ(DecodePassword("65.x.98..49"), "Ab1");
    // The round trip covers characters of several bytes and one beyond the 16-bit range.
    EXPECT_EQ(DecodePassword(EncodePassword("pässwörd 🎂")), "pässwörd 🎂");
}

} // namespace
