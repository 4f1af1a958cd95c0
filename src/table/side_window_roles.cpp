#include "table/side_windows.h"

#include <iterator>

namespace corvana {
namespace {

constexpr ActionStep _{};
constexpr ActionStep H(int order) {
    return {Treatment::Hide, order};
}
constexpr ActionStep U(int order) {
    return {Treatment::Unload, order};
}
constexpr ActionStep S(int order) {
    return {Treatment::HideAndStop, order};
}
constexpr ActionStep C(int order) {
    return {Treatment::Recentre, order};
}

// One row a window, one column an action; the number is the window's place in that action.
// The boss keys and the minimises of the table do not reach the same windows, nor in the same
// order: each column is the whole of what its action does with the side windows.
// The membership panel has no row, so the leave passes it over on purpose: it stays open across
// a leave (a player's membership belongs to no table), the one panel that outlives its session.
// clang-format off
constexpr SideWindowRole kRoles[] = {
    //                 Esc    F1 table  F1 chat  F1 ticker  clock  title min  toolbar min  drag  dragged  click  press  leave
    /* Information  */ {_,    U(1),     H(10),   U(1),      U(1),  H(9),      _,           _,    _,       _,     _,     H(1)},
    /* Talk         */ {_,    H(2),     H(12),   H(2),      H(2),  H(11),     H(3),        H(1), _,       H(1),  H(2),  H(2)},
    /* VosSet       */ {_,    U(3),     H(13),   H(3),      U(3),  H(12),     H(6),        H(5), _,       H(5),  _,     H(3)},
    /* frmExit      */ {S(6), U(4),     H(5),    U(4),      U(4),  H(4),      H(7),        _,    C(2),    H(6),  _,     U(4)},
    /* Hero         */ {_,    H(6),     H(9),    H(5),      H(5),  H(8),      H(1),        H(4), _,       H(4),  H(4),  H(5)},
    /* Score        */ {_,    H(7),     H(11),   H(6),      H(6),  H(10),     H(2),        H(3), _,       H(3),  H(3),  H(6)},
    /* huifu        */ {_,    H(8),     H(2),    H(7),      _,     H(2),      H(11),       H(2), _,       H(2),  H(1),  H(7)},
    /* rule         */ {_,    H(9),     H(3),    H(8),      _,     _,         H(4),        _,    C(1),    H(7),  _,     H(8)},
    /* frmBiaoqing  */ {_,    _,        H(6),    H(9),      _,     H(5),      H(5),        _,    _,       H(8),  _,     H(9)},
    /* exchangeFrm  */ {_,    _,        H(4),    _,         _,     H(3),      H(9),        _,    _,       _,     _,     H(10)},
    /* FrmGoods     */ {_,    _,        H(7),    _,         _,     H(6),      H(8),        _,    _,       _,     _,     H(11)},
    /* frmOtherExit */ {_,    _,        H(8),    _,         _,     H(7),      _,           _,    _,       _,     _,     H(12)},
    /* ChuPai       */ {_,    U(10),    H(1),    _,         H(7),  H(1),      H(10),       _,    _,       _,     _,     H(13)},
    /* speakbox     */ {_,    U(5),     _,       _,         _,     _,         _,           _,    _,       _,     _,     U(14)},
    /* Pic_matchDetail */ {H(1), _,     _,       _,         _,     _,         _,           _,    _,       _,     _,     H(15)},
    /* Pic_sortDetail  */ {H(2), _,     _,       _,         _,     _,         _,           _,    _,       _,     _,     H(16)},
    /* Pic_buy         */ {S(3), _,     _,       _,         _,     _,         _,           _,    _,       _,     _,     H(17)},
    /* Pic_chipinfo    */ {S(4), _,     _,       _,         _,     _,         _,           _,    _,       H(10), _,     H(18)},
    /* Pic_prizesort   */ {S(5), _,     _,       _,         _,     _,         _,           _,    _,       H(9),  _,     H(19)},
};
// clang-format on
static_assert(std::size(kRoles) == kSideWindowIds, "every side window has its row");

} // namespace

const SideWindowRole& RoleOf(SideWindowId id) {
    return kRoles[static_cast<size_t>(id)];
}

} // namespace corvana
