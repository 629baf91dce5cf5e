// QNDIAGRAMMANAGER: owns every diagram the script makes, by ID.
//
// IDs come from g_lastDiagramID, incremented before use (the first is 1)
// and never reset: removals give nothing back, and a restart or a scene
// change leaves diagrams registered. A diagram is kept under its ID even
// when there was no object layer to put it in; it then draws nothing. A
// stale ID (never handed out, removed, or 0) finds nothing. Diagrams have no
// per-frame work. Main thread only.
#pragma once

#include <cstdint>

#include "core/base/IdTable.h"
#include "world/diagram/Diagram.h"

namespace QNDIAGRAMMANAGER {

extern uint32_t g_lastDiagramID;
extern QNID::IdTable<qn_CDiagram, QNID::NeverReset> g_diagramMap;

// A new diagram in the object layer of the current scene.
uint32_t CreateDiagram();
void DeleteDiagram(uint32_t id);
qn_CDiagram* GetDiagramPtr(uint32_t id);

}  // namespace QNDIAGRAMMANAGER
