/*
 * Tests the field encodings of the data file. Scaled numbers round half up and are clamped to
 * their width. Reals keep seven characters by dropping decimals. Integers are clamped, and texts
 * are UTF-16LE and cut at the field. Numbers are read leniently, and a ByteReader stays failed
 * after a short read. Each test writes or reads single fields and compares exact bytes or values.
 */
#include "model/FileFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(FileFieldsTest, ScaledFieldsRoundHalfUp) {
    struct Case {
        double value;
        int width;
        double scale;
        const char* bytes;
    } cases[] = {
        {0.0625, 8, 1000.0, "      63"},  // 62.5 + 0.5 = 63
        {-0.0625, 8, 1000.0, "     -62"}, // -62.5 + 0.5 = -62.0: negatives round toward +∞
        {-0.0004, 8, 1000.0, "       0"}, // -0.4 + 0.5 = 0.1
        {-3.499, 8, 1000.0, "   -3499"},  // a stored negative value is written back as it was read
        {-3.4996, 8, 1000.0, "   -3500"},
        {-0.35, 4, 10.0, "  -3"},
        {0.91, 8, 1000.0, "     910"},
        {1.96, 4, 10.0, "  20"},               // 19.6 + 0.5 = 20.1
        {1.5, 16, 1000.0, "            1500"}, // K16 of the settings section
        {1e12, 8, 1000.0, "99999999"},         // clamped: the next field stays where it is
        {-1e12, 8, 1000.0, "-9999999"},
        {std::nan(""), 8, 1000.0, "       0"},
        {std::numeric_limits<double>::infinity(), 4, 10.0, "   0"},
    };
    for (const Case& c : cases) {
        ByteWriter w;
        // ScaledInt gives the rounded integer; Int right-aligns it in the width, or clamps it when
        // it does not fit.
        w.Int(ScaledInt(c.value, c.scale), c.width);
        EXPECT_EQ(w.bytes, c.bytes) << c.value;
    }
    // Read back and divided by the scale, the field "  20" gives 2.0, so 1.96 is stored as 2.0.
    EXPECT_DOUBLE_EQ(FieldReal("  20") / 10.0, 2.0);
}

TEST(FileFieldsTest, RealsKeepTheirWidthDroppingDecimalsFirst) {
    struct Case {
        double value;
        int decimals;
        bool left;
        const char* bytes;
    } cases[] = {
        {12.5, 3, false, " 12.500"},         {0.455, 3, false, "  0.455"},      {640.25, 2, false, " 640.25"},
        {1.5, 3, true, "1.500  "},           {-12.5, 3, true, "-12.500"},       {999.999, 3, false, "999.999"},
        {1300.0, 3, false, "1300.00"},    // "%7.3f" would take 8 characters
        {999.9996, 3, false, "1000.00"},  // rounding up makes it one too wide
        {123456.78, 3, false, " 123457"}, // only "%7.0f" fits
        {12345678.0, 3, false, "9999999"},   {-1234567.0, 3, false, "-999999"}, {-12345.5, 3, true, "-12346 "},
        {std::nan(""), 3, false, "  0.000"},
    };
    for (const Case& c : cases) {
        // Every result must be exactly 7 characters, whatever the value.
        std::string s = FormatReal(c.value, 7, c.decimals, c.left);
        EXPECT_EQ(s.size(), 7u) << c.value;
        EXPECT_EQ(s, c.bytes) << c.value;
    }
}

TEST(FileFieldsTest, IntsAreClampedToTheirWidth) {
    ByteWriter w;
    w.Int(123, 2);
    w.Int(-10, 2);
    w.Int(-123456, 5);
    w.Int(42, 5);
    // 123 in two places becomes "99", -10 becomes "-9", and -123456 in five places becomes
    // "-9999".
    EXPECT_EQ(w.bytes, "99-9-9999   42");
}

TEST(FileFieldsTest, TextIsUtf16LeWithNulAndZerosBehind) {
    ByteWriter w;
    const char16_t text[8] = u"T1";
    w.Text(text, 10);
    EXPECT_EQ(w.bytes, std::string("T\0001\0\0\0\0\0\0\0", 10));

    // A text that fills the field has no NUL; one longer than the field is cut.
    ByteWriter full;
    const char16_t kana[6] = u"あいう";
    full.Text(kana, 4);
    // あ and い fill the four bytes low byte first, with no NUL; う is cut off.
    EXPECT_EQ(full.bytes, std::string("\x42\x30\x44\x30", 4));
    // A limit wider than the bytes reads only what is there.
    EXPECT_EQ(FieldText(full.bytes, 10), u"あい");
    // Reading stops at the first NUL; the 'c' behind it is ignored.
    EXPECT_EQ(FieldText(std::string("a\0b\0\0\0c\0", 8), 10), u"ab");
    // The second argument caps the characters read: 2 gives "ab" of "abc".
    EXPECT_EQ(FieldText(std::string("a\0b\0c\0", 6), 2), u"ab");
}

TEST(FileFieldsTest, NumbersAreReadLeniently) {
    EXPECT_EQ(FieldInt("   42"), 42);
    EXPECT_EQ(FieldInt("  -7\0"), -7);
    EXPECT_EQ(FieldInt("     "), 0);
    // A leading zero is still read as decimal.
    EXPECT_EQ(FieldInt("  010"), 10); // never octal
    EXPECT_EQ(FieldInt("abcde"), 0);
    EXPECT_DOUBLE_EQ(FieldReal("1.500  "), 1.5);
    EXPECT_DOUBLE_EQ(FieldReal("     -62") / 1000.0, -0.062);
    // An infinity in the field reads as 0.
    EXPECT_DOUBLE_EQ(FieldReal("  inf  "), 0.0);
}

TEST(FileFieldsTest, ShortReadsFailAndStayFailed) {
    ByteReader in(std::string_view("abcdef", 6));
    EXPECT_EQ(in.Take(4), "abcd");
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.Take(3), "");
    EXPECT_FALSE(in.ok());
    // Even a one-byte Take fails once the reader has failed, though two bytes remain.
    EXPECT_EQ(in.Take(1), "");
    EXPECT_FALSE(in.ok());
}

} // namespace
