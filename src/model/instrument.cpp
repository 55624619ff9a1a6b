/*
 * Holds the catalogue and accessors of the supported instruments. An Instrument pairs a type
 * number with a variant holding that type's model enumeration, and the typed accessors and
 * ModelValue check both before reading. Name look-ups go through the per-type row tables of
 * ModelRows, whose order is the dialogs' order and need not follow the model values. Per-model
 * geometry (screen size, page count, face offset and size, scale flag) comes from switches on type
 * and model, with a zero result for anything unlisted.
 */
#include "instrument.h"

#include <stdexcept>

namespace gui::vexa
{

namespace
{

// One catalogue entry: the model's enumeration value and its display name.
struct CatalogueRow
{
    std::int32_t iModel;
    const char* pName;
};

// Model lists of every type in catalogue order, the order the dialogs show them in.
const std::vector<CatalogueRow>& ModelRows(InstrumentType eType)
{
    static const std::vector<CatalogueRow> vexa = {{0, "I"}};
    static const std::vector<CatalogueRow> type1 = {{0, "80"}, {1, "3.5"}};
    // The Type2 rows list landscape before portrait, so names come out in that order, while
    // ModelName still matches by value: t2Serin84Portrait (0) is found in the second row.
    static const std::vector<CatalogueRow> type2 = {{1, "Serin 8.4 Landscape"},
                                                    {0, "Serin 8.4 Portrait"},
                                                    {3, "Serin 7.0 Landscape"},
                                                    {2, "Serin 7.0 Portrait"}};
    static const std::vector<CatalogueRow> tovi = {{0, "57"}, {1, "80"}, {2, "Altimeter 80"}};
    static const std::vector<CatalogueRow> none;

    switch (eType)
    {
    case itVexa:
        return vexa;
    case itType1:
        return type1;
    case itType2:
        return type2;
    case itTovi:
        return tovi;
    // Returned for any unknown type, so callers get an empty list rather than a failure.
    default:
        return none;
    }
}

// [[noreturn]] lets ModelByName end on this call without a return.
[[noreturn]] void ThrowInvalidModel()
{
    throw std::invalid_argument("Invalid instrument model.");
}

} // namespace

Instrument::Instrument(VexaModel eModel) : m_eType(itVexa), m_model(eModel) {}
Instrument::Instrument(Type1Model eModel) : m_eType(itType1), m_model(eModel) {}
Instrument::Instrument(Type2Model eModel) : m_eType(itType2), m_model(eModel) {}
Instrument::Instrument(ToviModel eModel) : m_eType(itTovi), m_model(eModel) {}

Instrument Instrument::FromValues(InstrumentType eType, std::int32_t iModel)
{
    // The model number is cast unchecked; a value outside the enumerators is kept, ModelName then
    // finds no row and DisplayName shows ?.
    switch (eType)
    {
    case itVexa:
        return Instrument(static_cast<VexaModel>(iModel));
    case itType1:
        return Instrument(static_cast<Type1Model>(iModel));
    case itType2:
        return Instrument(static_cast<Type2Model>(iModel));
    case itTovi:
        return Instrument(static_cast<ToviModel>(iModel));
    default:
        return Instrument();
    }
}

namespace
{

// Reads alternative T of the model when the instrument is of the matching type.
template <typename T>
T ModelOf(InstrumentType eActual, InstrumentType eExpected, const InstrumentModel& rModel)
{
    // Both the type number and the held alternative must agree; a default Instrument holds
    // VexaModel in its variant but has type -1, so Vexa() on it still throws.
    const T* pModel = std::get_if<T>(&rModel);
    if (eActual != eExpected || pModel == nullptr)
        throw UnexpectedIndex();
    return *pModel;
}

} // namespace

VexaModel Instrument::Vexa() const
{
    return ModelOf<VexaModel>(m_eType, itVexa, m_model);
}

Type1Model Instrument::Type1() const
{
    return ModelOf<Type1Model>(m_eType, itType1, m_model);
}

Type2Model Instrument::Type2() const
{
    return ModelOf<Type2Model>(m_eType, itType2, m_model);
}

ToviModel Instrument::Tovi() const
{
    return ModelOf<ToviModel>(m_eType, itTovi, m_model);
}

std::int32_t Instrument::ModelValue() const
{
    switch (m_eType)
    {
    case itVexa:
        return static_cast<std::int32_t>(Vexa());
    case itType1:
        return static_cast<std::int32_t>(Type1());
    case itType2:
        return static_cast<std::int32_t>(Type2());
    case itTovi:
        return static_cast<std::int32_t>(Tovi());
    default:
        throw UnexpectedIndex();
    }
}

bool Instrument::operator==(const Instrument& rOther) const
{
    // Type and variant are compared together, so two default instruments are equal.
    return m_eType == rOther.m_eType && m_model == rOther.m_model;
}

QString TypeName(InstrumentType eType)
{
    switch (eType)
    {
    case itVexa:
        return QStringLiteral("Vexa");
    case itTovi:
        return QStringLiteral("Tovi");
    default:
        return QString();
    }
}

InstrumentType TypeByName(const QString& rqsName)
{
    // Only named types are searched, so Type1 and Type2 are never found by name.
    for (InstrumentType eType : NamedTypes())
    {
        if (TypeName(eType) == rqsName)
            return eType;
    }
    return itInvalid;
}

std::vector<InstrumentType> NamedTypes()
{
    return {itVexa, itTovi};
}

QStringList ModelNames(InstrumentType eType)
{
    QStringList names;
    for (const CatalogueRow& rRow : ModelRows(eType))
        names.append(QString::fromLatin1(rRow.pName));
    return names;
}

QString ModelName(const Instrument& rInstrument)
{
    if (!rInstrument.IsValid())
        return QString();
    const std::int32_t iModel = rInstrument.ModelValue();
    for (const CatalogueRow& rRow : ModelRows(rInstrument.Type()))
    {
        if (rRow.iModel == iModel)
            return QString::fromLatin1(rRow.pName);
    }
    return QString();
}

Instrument ModelByName(InstrumentType eType, const QString& rqsName)
{
    for (const CatalogueRow& rRow : ModelRows(eType))
    {
        // The comparison is exact and case-sensitive; an unknown type has no rows and always
        // reaches the throw.
        if (QLatin1String(rRow.pName) == rqsName)
            return Instrument::FromValues(eType, rRow.iModel);
    }
    ThrowInvalidModel();
}

QString DisplayName(const Instrument& rInstrument)
{
    const QString qsType = TypeName(rInstrument.Type());
    if (qsType.isEmpty())
        return QString();
    const QString qsModel = ModelName(rInstrument);
    // For example, a Type2 instrument gives an empty string because TypeName is empty for it, and
    // a Vexa with an unlisted model value gives Vexa ?.
    return qsType + QLatin1Char(' ') + (qsModel.isEmpty() ? QStringLiteral("?") : qsModel);
}

QSize ScreenSize(const Instrument& rInstrument)
{
    switch (rInstrument.Type())
    {
    case itVexa:
        return QSize(480, 272);
    case itType1:
        return QSize(240, 320);
    case itType2:
        switch (rInstrument.Type2())
        {
        case Type2Model::t2Serin84Portrait:
        case Type2Model::t2Serin70Portrait:
            return QSize(600, 800);
        case Type2Model::t2Serin84Landscape:
        case Type2Model::t2Serin70Landscape:
            return QSize(800, 600);
        }
        // Reached only for a model value outside the enumerators.
        return QSize(0, 0);
    case itTovi:
        switch (rInstrument.Tovi())
        {
        case ToviModel::tm57:
        case ToviModel::tm80:
            return QSize(220, 176);
        case ToviModel::tmAltimeter80:
            return QSize(220, 126);
        }
        return QSize(0, 0);
    default:
        return QSize(0, 0);
    }
}

int PageCount(const Instrument& rInstrument)
{
    // Type1 has two screens; every other type, the invalid one included, has one.
    return rInstrument.Type() == itType1 ? 2 : 1;
}

QPoint FaceOffset(const Instrument& rInstrument)
{
    // Checking the type first keeps Vexa() and Tovi() from throwing for other types.
    if (rInstrument.Type() == itVexa && rInstrument.Vexa() == VexaModel::vmI)
        return QPoint(-33, -28);
    if (rInstrument.Type() != itTovi)
        return QPoint(0, 0);
    switch (rInstrument.Tovi())
    {
    case ToviModel::tm57:
        return QPoint(-52, -63);
    case ToviModel::tm80:
        return QPoint(-90, -103);
    case ToviModel::tmAltimeter80:
        return QPoint(-101, -225);
    }
    return QPoint(0, 0);
}

QSize ToviFaceSize(const Instrument& rInstrument)
{
    if (rInstrument.Type() != itTovi)
        return QSize(0, 0);
    switch (rInstrument.Tovi())
    {
    case ToviModel::tm57:
        return QSize(313, 300);
    case ToviModel::tm80:
        return QSize(380, 380);
    case ToviModel::tmAltimeter80:
        return QSize(411, 401);
    }
    return QSize(0, 0);
}

bool ToviStandardScale(const Instrument& rInstrument)
{
    if (rInstrument.Type() != itTovi)
        return false;
    const ToviModel eModel = rInstrument.Tovi();
    // True exactly for the models that ModelTovi gives a ToviStandard scale.
    return eModel == ToviModel::tm57 || eModel == ToviModel::tm80;
}

} // namespace gui::vexa
