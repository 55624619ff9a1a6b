/*
 * Qt Test cases for the number formatting and rounding helpers FormatFixed, RoundHalfUp,
 * RoundToDecimals and PowerOfTen. Each data-driven case pairs a _data function that builds rows
 * with a slot that fetches one row and compares, and QtTest calls that slot once per row. The rows
 * fix the rounding rule, in which halves go toward positive infinity. They also cover negative
 * decimals that round to tens or hundreds, integer parts too large for a 32-bit int, infinities
 * and NaN. The last rule pinned is the clamp to eight decimals and its single warning line on
 * stderr.
 */
#include <cmath>
#include <cstdio>
#include <limits>

#include "parameter/format.h"
#include "parameter/mathex.h"
#include "support/stderrcapture.h"
#include "support/testenvironment.h"

using namespace parameter;

class TestFormat : public QObject
{
    Q_OBJECT

private slots:
    void formatFixed_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pi to 2") << 3.14159f << 2 << "3.14";
        QTest::newRow("carry into the integer") << 9.96f << 1 << "10.0";
        // -2.5 becomes -2, not -3: a tie rounds toward positive infinity, not away from zero.
        QTest::newRow("negative half rounds up") << -2.5f << 0 << "-2";
        QTest::newRow("positive half rounds up") << 2.5f << 0 << "3";
        QTest::newRow("-2.6") << -2.6f << 0 << "-3";
        // Negative decimals round to powers of ten: with -2, the value -1234 scales to -12.34,
        // rounds to -12 and prints as -1200.
        QTest::newRow("hundreds of a negative") << -1234.0f << -2 << "-1200";
        QTest::newRow("tens down") << 1234.0f << -1 << "1230";
        QTest::newRow("tens up") << 1235.0f << -1 << "1240";
        QTest::newRow("negative tens up in magnitude") << -1235.0f << -1 << "-1240";
        QTest::newRow("zero-padded fraction") << 1.05f << 2 << "1.05";
        QTest::newRow("three decimals") << 1.5f << 3 << "1.500";
        QTest::newRow("eight decimals") << 0.5f << 8 << "0.50000000";
        QTest::newRow("negative with decimals") << -12.345f << 1 << "-12.3";
        // -0.06 scaled by 10 is -0.6, which rounds to -1 and prints as -0.1; the sign is kept even
        // though the integer part is 0.
        QTest::newRow("negative rounds in magnitude") << -0.06f << 1 << "-0.1";
        QTest::newRow("zero") << 0.0f << 2 << "0.00";
        QTest::newRow("small rounds to zero") << 0.004f << 0 << "0";
        // Floats between 2^30 and 2^31 are 128 apart, so 2^31 - 128 = 2147483520 is the largest
        // float still inside the int range.
        QTest::newRow("largest float below 2^31") << 2147483520.0f << 0 << "2147483520";
        // Exactly the minimum of int, the lower edge of the range.
        QTest::newRow("-2^31") << -2147483648.0f << 0 << "-2147483648";
        // 123 / 10^12 rounds to 0, so the result is a bare 0 with no sign and no padding.
        QTest::newRow("decimals far below zero") << 123.0f << -12 << "0";
    }

    void formatFixed()
    {
        QFETCH(float, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(FormatFixed(value, decimals), expected);
    }

    // Integer parts beyond the 32-bit range used to go through "%d"; they are
    // now written with all their digits, in every decimals mode.
    void formatFixedBeyondTheIntRange_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        // The digits are the exact integer value of the float nearest 1e30, not a 1 followed by
        // thirty zeros.
        QTest::newRow("1e30, 0") << 1e30f << 0 << "1000000015047466219876688855040";
        QTest::newRow("1e30, 2") << 1e30f << 2 << "1000000015047466219876688855040.00";
        QTest::newRow("-1e30, 1") << -1e30f << 1 << "-1000000015047466219876688855040.0";
        QTest::newRow("1e30, -1") << 1e30f << -1 << "1000000015047466219876688855040";
        QTest::newRow("2^31, 0") << 2147483648.0f << 0 << "2147483648";
        QTest::newRow("-3e9, 0") << -3e9f << 0 << "-3000000000";
        QTest::newRow("3e9, -2: product beyond the range") << 3e9f << -2 << "3000000000";
        QTest::newRow("5e9, 1") << 5e9f << 1 << "5000000000.0";
        QTest::newRow("max float, 0")
            << std::numeric_limits<float>::max() << 0 << "340282346638528859811704183484516925440";
        // Non-finite values print as inf, -inf or nan whatever the decimals, with no fraction
        // appended.
        QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << 2 << "inf";
        QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity() << -1 << "-inf";
        QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << 0 << "nan";
    }

    void formatFixedBeyondTheIntRange()
    {
        QFETCH(float, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(FormatFixed(value, decimals), expected);
    }

    // Twelve decimals are clamped to eight: exactly one warning line reaches stderr, and the text
    // equals the 8-decimal result.
    void moreThanEightDecimalsWarnsOnceAndUsesEight()
    {
        testsupport::StderrCapture capture;
        const QString qsText = FormatFixed(3.25f, 12);
        QCOMPARE(capture.Text(),
                 QStringLiteral("Format Warn: More than 8 decimals not supported.\n"));
        QCOMPARE(qsText, FormatFixed(3.25f, 8));
        QCOMPARE(qsText, QStringLiteral("3.25000000"));
    }

    void eightDecimalsDoNotWarn()
    {
        // Negative decimals are below the limit too, so neither call may print anything.
        testsupport::StderrCapture capture;
        FormatFixed(3.25f, 8);
        FormatFixed(3.25f, -3);
        QCOMPARE(capture.Text(), QString());
    }

    void roundHalfUp_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("2.5") << 2.5f << 3;
        QTest::newRow("2.49") << 2.49f << 2;
        // -2.5 gives -2 and -0.5 gives 0 because ties go up toward positive infinity; -2.51 is not
        // a tie and goes to -3.
        QTest::newRow("-2.5") << -2.5f << -2;
        QTest::newRow("-2.51") << -2.51f << -3;
        QTest::newRow("-0.5") << -0.5f << 0;
        QTest::newRow("-3") << -3.0f << -3;
        QTest::newRow("0") << 0.0f << 0;
        // Values beyond int saturate to its limits instead of wrapping, and NaN maps to 0.
        QTest::newRow("above the range saturates") << 1e10f << std::numeric_limits<int>::max();
        QTest::newRow("below the range saturates") << -1e10f << std::numeric_limits<int>::min();
        QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << 0;
    }

    void roundHalfUp()
    {
        QFETCH(float, value);
        QFETCH(int, expected);
        QCOMPARE(RoundHalfUp(value), expected);
    }

    void roundToDecimals_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<float>("expected");
        QTest::newRow("1.2345 to 2") << 1.2345f << 2 << 1.23f;
        // 1.25 is exact in float, so this is a true tie and goes up to 1.3; -2.25 likewise goes up
        // to -2.2.
        QTest::newRow("1.25 to 1") << 1.25f << 1 << 1.3f;
        QTest::newRow("-2.25 to 1 rounds up") << -2.25f << 1 << -2.2f;
        QTest::newRow("1234 to tens") << 1234.0f << -1 << 1230.0f;
        QTest::newRow("1235 to tens") << 1235.0f << -1 << 1240.0f;
        QTest::newRow("0.7 to 0") << 0.7f << 0 << 1.0f;
        // A value whose scaling cannot change it, or decimals so far from zero that the power of
        // ten overflows or underflows, gives the input back unchanged.
        QTest::newRow("too large to change") << 1e30f << 2 << 1e30f;
        QTest::newRow("absurd decimals") << 5.5f << 60 << 5.5f;
        QTest::newRow("absurd negative decimals") << 5.5f << -60 << 5.5f;
    }

    void roundToDecimals()
    {
        QFETCH(float, value);
        QFETCH(int, decimals);
        QFETCH(float, expected);
        // A relative tolerance of 1e-6 allows for float arithmetic in results such as 1.23f. The
        // message prints nine significant digits, which is enough to tell any two floats apart.
        QVERIFY2(qAbs(RoundToDecimals(value, decimals) - expected) <= 1e-6f * qAbs(expected),
                 qPrintable(QString::number(double(RoundToDecimals(value, decimals)), 'g', 9)));
    }

    void powerOfTen()
    {
        QCOMPARE(PowerOfTen(0), 1.0f);
        QCOMPARE(PowerOfTen(3), 1000.0f);
        QCOMPARE(PowerOfTen(10), 1e10f);
        QCOMPARE(PowerOfTen(-1), 0.1f);
        // 10^60 exceeds the float range and becomes infinity, and 10^-60 underflows to 0.
        QVERIFY(std::isinf(PowerOfTen(60)));
        QCOMPARE(PowerOfTen(-60), 0.0f);
    }
};

FACETRA_TEST_MAIN(TestFormat)
#include "tst_format.moc"
