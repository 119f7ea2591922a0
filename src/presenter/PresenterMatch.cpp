// Automatic matching: the network the user chose, applied as one change.

#include "design/MatchDesign.h"
#include "presenter/Presenter.h"

void Presenter::ApplyMatchingNetwork(const MatchSolution& solution) {
  Apply(design::WithMatchingNetwork(WithSelectionShown(), solution), Change::kMatch, Shown::kEvaluation);
}
