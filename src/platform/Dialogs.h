#pragma once

// Kinds, buttons and results of the modal message box.
enum class MsgDlgType { mtInformation, mtWarning, mtError, mtConfirmation };
enum MsgDlgButton : unsigned { mbOK = 1, mbYes = 2, mbNo = 4 };
using MsgDlgButtons = unsigned;
enum class ModalResult { mrNone, mrOk, mrYes, mrNo, mrCancel };

// Mouse buttons and the keys the program reacts to.
enum class MouseButton { mbLeft, mbRight, mbMiddle };
using Key = int;
constexpr Key VK_RETURN = 13;
constexpr Key VK_LEFT = 37;
constexpr Key VK_UP = 38;
constexpr Key VK_RIGHT = 39;
constexpr Key VK_DOWN = 40;
