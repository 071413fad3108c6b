#pragma once

namespace quillaby {

// What the simulation asks of the main window: the editor's state, the
// composition and the view, whose position the roll moves.
class SimulationHost
{
public:
    virtual ~SimulationHost() = default;

    // True while any editor tab is in the edit state.
    virtual bool isEditing() const = 0;
    // modelHeight of the last composition: 0 when nothing is shown.
    virtual int modelHeight() const = 0;
    // The view's position, the top row it shows.
    virtual int viewPosition() const = 0;
    // Moves the view as a scroll does; positions past the end of the scroll
    // range show its end. The view repaints when the position changes.
    virtual void moveView(int position) = 0;
    // Composes the model for the view at stretch 1, without the page guides
    // while the roll plays, applies the scroll range and repaints the view.
    virtual void redraw() = 0;
    // The scroll bar of the separate view window, which the roll drives.
    virtual void setSeparateScrollBarEnabled(bool enabled) = 0;
    // The simulation started planning or came back to rest.
    virtual void simulationActiveChanged() {}
};

} // namespace quillaby
