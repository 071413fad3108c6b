#pragma once

#include "render/Composer.h"

#include <QString>

class QWidget;

namespace quillaby {

// What the output commands (Make AVI, the BMP pictures, Print Outline) ask of
// the main window around the core that makes the file.
class OutputWindow
{
public:
    virtual ~OutputWindow() = default;

    // The model row at the top of the view.
    virtual int scrollPosition() const = 0;
    virtual void setScrollPosition(int position) = 0;
    virtual void showStatus(const QString &text) = 0;

    // An output composes the model for itself and so fills the model image
    // with what the view must not show: from outputStarts() until
    // outputFinished() the view keeps the picture it shows. A simulation that
    // plays ends first, so the view is back where it started.
    virtual void outputStarts() = 0;
    // The output ended with this composition for the view: the window applies
    // it (scroll range, output commands) and repaints the view.
    virtual void outputFinished(const CompositionResult &viewComposition) = 0;
    // An output that lets events run (the AVI export) keeps the user from
    // editing or starting another output meanwhile.
    virtual void setTakesInput(bool takesInput) = 0;

    // The window that owns the output's own windows (progress, printer choice).
    virtual QWidget *outputParent() = 0;
};

} // namespace quillaby
