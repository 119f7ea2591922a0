#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FormView.h"
#include "platform/Real.h"

// The main form's module: every module-level variable of the program and the
// procedures and handlers that share them. The Qt form owns one, implements
// FormView for it and forwards its events here. Each subsystem folder defines
// its own members (network/, chart/, schematic/, files/).
class VorlekModule {
 public:
  explicit VorlekModule(FormView& view);
  VorlekModule(const VorlekModule&) = delete;
  VorlekModule& operator=(const VorlekModule&) = delete;

  FormView& View() { return view_; }

  // ---- Network description (index 1..4; 4 is the load) ----
  std::int16_t ElementKinds[5] = {0, 0, 0, 0, 0};
  Real ElementValues[5];
  std::string ElementTexts[5];
  Real& ZLoadRe = ElementValues[4];
  std::string& ZLoadReText = ElementTexts[4];
  Real ZLoadIm;
  std::string ZLoadImText;
  Real LineZ0[4];
  std::string LineZ0Text;
  Real Znorm;
  Real FreqMHz;
  Real FoOmega;
  std::string FileName;

  // ---- Working state of the evaluation ----
  Real Omega;
  Real ZRe, ZIm;
  Real NormR, NegNormX;
  std::int16_t ElementIndex = 0;
  Real NodeRe[4], NodeIm[4];
  Real ReflMag;

  // ---- Chart geometry (pixels in the chart box) ----
  std::int16_t ChartCenterX = 0, ChartCenterY = 0, ChartRadius = 0;

  // ---- Mouse state ----
  Real CursorR, CursorX;
  bool CursorInChart = false;
  std::int16_t PlacePos = 0;
  bool SchemaRightButton = false;

  // ---- Component references bound by the reset ----
  Box SchemaBoxes[5] = {Box::ZinBox, Box::PaintBox1, Box::PaintBox2, Box::PaintBox3, Box::ZlBox};
  Field ValueEdits[5] = {Field::Edit5, Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4};

  // The tile strip picture, bound by the reset.
  const Bitmap* TileStrip = nullptr;

  // ---- The schema file buffer: 42 lines ----
  std::vector<std::string> DataMemo;

  // ---- network/: reset, repaint, evaluation, sweep, transforms ----
  void LoadPictureClick();
  void FormPaint();
  void EvaluateNetwork();
  void ScrollBar1Scroll(int& ScrollPos);
  void FoEditChange();
  // Writes FoEdit and runs its change handler, as a text change of the field does.
  void SetFoEditText(const std::string& text);

  // ---- chart/: grid, mouse readout, placement by click ----
  void DrawSmithChart();
  void DrawResistanceCircle(double r);
  void DrawReactanceArc(double x);
  void SmithPboxMouseMove(int X, int Y);
  void SmithPboxMouseDown(MouseButton Button, int X, int Y);

  // ---- schematic/: tiles, kind selection, keys, value entry ----
  void DrawTile(Box box, int k);
  void MouseDown(Box Sender, MouseButton Button);
  void CycleElementKind(Box Sender, bool Backward);
  void FormKeyDown(Key key);
  void EditEnter(int position);  // Edit1Enter..Edit4Enter
  void EditExit(int position);   // Edit1Exit..Edit4Exit
  void EditKeyPress(Field Sender, char key);
  void ZlBoxClick();
  void EnterElementValue(Box Sender);
  void ParseElementText(int Position);
  void ZnButtonClick();
  void FreqButtonClick();

  // ---- files/: Open and Save ----
  void BewarenClick();
  void Openen1Click();

 private:
  FormView& view_;
};

// Decimals for a fixed-format readout of V: 3, 2 above 10, 1 above 100, 0 above 1000.
std::int16_t DecimalsFor(double V);
