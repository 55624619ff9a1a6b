#pragma once

#include <QString>
#include <QVector>

namespace gui
{
namespace tovi
{

// The vocabulary of the binary panel file: the small numbers the instrument reads for the
// texts of the project file. Keys are exact, case-sensitive texts. The converter maps texts
// to numbers with these rows; the reader maps numbers back to the first row that has them.
class FxbTables
{
public:
    struct Row
    {
        const char* key;
        int id;
    };
    struct Function
    {
        const char* key;
        int canId;
        // Name of the unit in which the instrument measures the function.
        const char* nativeUnit;
    };

    // Element type ids, looked up by the tag of an element of a panel.
    static const QVector<Row>& ElementTypes();
    static const QVector<Function>& Functions();
    static const QVector<Row>& ValueTypes();
    static const QVector<Row>& Fonts();
    static const QVector<Row>& Colors();
    // Also the "side" of a fuel bar.
    static const QVector<Row>& Alignments();
    static const QVector<Row>& AlarmActivations();
    static const QVector<Row>& AlarmStyles();
    static const QVector<Row>& BarEnds();
    static const QVector<Row>& EngineTypes();
    // Children an element may have without a warning.
    static const QVector<const char*>& KnownItemTags();

    // The id of the key, or -1.
    static int IdOf(const QVector<Row>& rRows, const QString& rqsKey);
    // The key of the first row with the id, or the empty text.
    static QString KeyOf(const QVector<Row>& rRows, int iId);
    // The row of the function key, or null.
    static const Function* FunctionOf(const QString& rqsKey);
    // The first row with the CAN id, or null.
    static const Function* FunctionOfCanId(int iCanId);
};

} // namespace tovi
} // namespace gui
