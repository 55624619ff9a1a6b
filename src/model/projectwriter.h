#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace gui
{

namespace vexa
{
class AbstractModel;
}

// Writes a project document the one way every part of the program writes one, and returns
// what the writing found beside the bytes: the editor shows the findings, the tool prints them.
class ProjectWriter
{
public:
    struct Result
    {
        bool ok = false;
        QByteArray bytes;
        // Elements inside the screen; beyond the capacity they are stored apart.
        int inside = 0;
        bool overCapacity = false;
        // Type keys of the elements left out when the project was opened: they are not written.
        QStringList skipped;
    };

    static Result Write(vexa::AbstractModel& rModel);

    // The notice for a screen with more elements than it can show.
    static QString CapacityTitle();
    static QString CapacityText();
};

} // namespace gui
