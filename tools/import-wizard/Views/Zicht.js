.pragma library

// Scrolls `flickable` so that `item`, when it lies inside it, is in sight.
// Tab may give the focus to a control outside the visible part.
function houdInZicht(flickable, item) {
    if (!item || !flickable.visible)
        return;
    var binnen = false;
    for (var ouder = item.parent; ouder; ouder = ouder.parent) {
        if (ouder === flickable) {
            binnen = true;
            break;
        }
    }
    if (!binnen)
        return;
    var marge = 8;
    var plek = item.mapToItem(flickable.contentItem, 0, 0);
    flickable.contentY = nieuweStand(flickable.contentY, flickable.height, flickable.contentHeight,
                                     plek.y - marge, plek.y + item.height + marge);
    flickable.contentX = nieuweStand(flickable.contentX, flickable.width, flickable.contentWidth,
                                     plek.x - marge, plek.x + item.width + marge);
}

// The scroll position that shows begin to eind, moving as little as it can.
function nieuweStand(stand, zicht, inhoud, begin, eind) {
    var grootste = Math.max(0, inhoud - zicht);
    if (begin < stand)
        return Math.max(0, begin);
    if (eind > stand + zicht)
        return Math.min(eind - zicht, grootste);
    return stand;
}

// Gives the keyboard to the first control inside `pagina` that Tab reaches,
// as a page that has just come up should. Tells whether there was one.
function focusOpEerste(pagina) {
    if (!pagina || !pagina.visible)
        return false;
    var item = pagina.nextItemInFocusChain(true);
    for (var ouder = item ? item.parent : null; ouder; ouder = ouder.parent) {
        if (ouder === pagina) {
            item.forceActiveFocus(Qt.TabFocusReason);
            return true;
        }
    }
    return false;
}

// Whether the keyboard may be moved into `weergave`: not while it is on
// something outside it (a dialog or a pop-up over the window), which keeps it.
function magFocusNemen(weergave, focus) {
    if (!focus)
        return true;
    for (var ouder = focus; ouder; ouder = ouder.parent) {
        if (ouder === weergave)
            return true;
    }
    // The window's root or content item holds it when nothing else does.
    return !focus.parent || !focus.parent.parent;
}
