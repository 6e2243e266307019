// What an input window needs of the frame it lives in, and what the frame needs of
// an input window. The main window is the one host of the program; an input window
// knows it only through this interface.
#pragma once

#include <QString>

class QMdiArea;

namespace veldo {

class IShell;
class TProject;

// An input window (an MDI child) that writes its controls back into the project
// when it is deactivated. The frame calls it for the active child before any
// command acts on the project.
class IInputWindow {
public:
    virtual ~IInputWindow() = default;
    // Commits the controls; false when an entry is invalid (the window keeps it and
    // says why), and then the command that asked must not act on the project.
    virtual bool FormDeactivate() = 0;
    // True when FormDeactivate would commit without a message.
    virtual bool EntriesAcceptable() const = 0;
};

// The frame of the input windows.
class IInputHost {
public:
    virtual ~IInputHost() = default;
    // The open project, the same object for as long as the frame lives.
    virtual TProject& Project() = 0;
    // The area the windows are placed in (it also keeps their created-once flags).
    virtual QMdiArea* MdiArea() const = 0;
    // What starts the editor and opens documents.
    virtual IShell& Shell() const = 0;
    // The text editor the user chose (Control Options).
    virtual const QString& EditorPath() const = 0;
    virtual void SetEditorPath(const QString& path) = 0;
    // The frame's pile-shape menu items and toolbar follow the project.
    virtual void UpdatePileShapeControls() = 0;
    // The soil property tables show the columns of the ticked offshore methods.
    virtual void VisibleOffshoreColumns() = 0;
};

} // namespace veldo
