#pragma once

class QComboBox;

// The editor's own accessible interfaces for screen readers, on top of Qt's:
// line edits (the values and the type lists' text parts) whose text a
// screen reader can walk to its end, and drop-down lists that are named by
// their label and tell their current entry. Installed once, by the
// application object, before any window exists.
void InstallAccessibility();

// Tells a screen reader the entry a closed drop-down list has just changed
// to, the way an open list tells it: the entry takes the accessibility
// focus. Does nothing unless the list has the keyboard focus.
void AnnounceCurrentEntry(QComboBox* list);
