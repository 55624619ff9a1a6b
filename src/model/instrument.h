#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <variant>
#include <vector>

namespace gui::vexa
{

// Instrument family: 0 Vexa, 1 and 2 (catalogue only), 3 Tovi; -1 is no valid instrument.
using InstrumentType = std::int32_t;

constexpr InstrumentType itInvalid = -1;
constexpr InstrumentType itVexa = 0;
constexpr InstrumentType itType1 = 1;
constexpr InstrumentType itType2 = 2;
constexpr InstrumentType itTovi = 3;

// One enumeration per instrument type keeps the model values of different types apart.
enum class VexaModel : std::int32_t
{
    vmI = 0
};

enum class Type2Model : std::int32_t
{
    t2Serin84Portrait = 0,
    t2Serin84Landscape = 1,
    t2Serin70Portrait = 2,
    t2Serin70Landscape = 3
};

enum class Type1Model : std::int32_t
{
    t1Model80 = 0,
    t1Model35 = 1
};

enum class ToviModel : std::int32_t
{
    tm57 = 0,
    tm80 = 1,
    tmAltimeter80 = 2
};

using InstrumentModel = std::variant<VexaModel, Type2Model, Type1Model, ToviModel>;

// Thrown when the model of an instrument is read as the model of another type.
class UnexpectedIndex : public std::bad_variant_access
{
public:
    const char* what() const noexcept override { return "Unexpected index"; }
};

// An instrument type together with the model of that type; a plain value.
class Instrument
{
public:
    Instrument() = default;
    explicit Instrument(VexaModel eModel);
    explicit Instrument(Type1Model eModel);
    explicit Instrument(Type2Model eModel);
    explicit Instrument(ToviModel eModel);

    // Builds an instrument from stored numbers; an unknown type gives the invalid instrument.
    static Instrument FromValues(InstrumentType eType, std::int32_t iModel);

    InstrumentType Type() const { return m_eType; }
    bool IsValid() const { return m_eType != itInvalid; }

    // Each of these throws UnexpectedIndex unless the instrument is of that type.
    VexaModel Vexa() const;
    Type1Model Type1() const;
    Type2Model Type2() const;
    ToviModel Tovi() const;
    // The model value of whatever type this is; throws UnexpectedIndex for the invalid one.
    std::int32_t ModelValue() const;

    bool operator==(const Instrument& rOther) const;
    bool operator!=(const Instrument& rOther) const { return !(*this == rOther); }

private:
    InstrumentType m_eType = itInvalid;
    InstrumentModel m_model;
};

// Catalogue of the known instruments. Look-ups of impossible values throw
// std::invalid_argument("Invalid instrument model.") or UnexpectedIndex.

// "Vexa" for 0, "Tovi" for 3, empty for the other types.
QString TypeName(InstrumentType eType);
// Exact match of "Vexa" or "Tovi", else -1.
InstrumentType TypeByName(const QString& rqsName);
// The types a project can be made for, in the order the dialogs offer them.
std::vector<InstrumentType> NamedTypes();

// Model names of a type in catalogue order; empty for an unknown type.
QStringList ModelNames(InstrumentType eType);
// The model's row name; empty when the model is not in its type's list.
QString ModelName(const Instrument& rInstrument);
// Model by exact name within a type; throws std::invalid_argument otherwise.
Instrument ModelByName(InstrumentType eType, const QString& rqsName);

// Type name, a blank and the model name ("?" for an unknown model); empty without a type name.
QString DisplayName(const Instrument& rInstrument);

QSize ScreenSize(const Instrument& rInstrument);
int PageCount(const Instrument& rInstrument);
// Where the face picture sits relative to the screen origin.
QPoint FaceOffset(const Instrument& rInstrument);
QSize ToviFaceSize(const Instrument& rInstrument);
bool ToviStandardScale(const Instrument& rInstrument);

} // namespace gui::vexa
