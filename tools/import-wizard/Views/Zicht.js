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
