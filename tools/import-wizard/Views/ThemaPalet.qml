pragma Singleton
import QtQuick

// The controls' palette in the theme's variant. An item that sets
//     palette: ThemaPalet.palet
// gives itself and everything inside it (pop-ups included) the colours of the
// light or the dark theme, and takes the other set when the variant changes.
// Both sets name every role, so no colour of the other variant stays behind.
// In the dark set fields are lighter than the window: the style draws their
// frames darker than the window, which would vanish on a darker field.
// Every text role reaches 4.5:1 against the background it is drawn on (the
// highlighted text against the highlight, the placeholder against a field),
// in both sets.
QtObject {
    readonly property Palette palet: Thema.donker ? donker : licht

    readonly property Palette licht: Palette {
        window: "#EFEFF2"
        windowText: "#1C1B1F"
        base: "#FFFFFF"
        alternateBase: "#F6F6F8"
        text: "#1C1B1F"
        button: "#E9E9EE"
        buttonText: "#1C1B1F"
        brightText: "#FFFFFF"
        light: "#FFFFFF"
        midlight: "#DDDDE3"
        mid: "#85858D"
        dark: "#8E8E96"
        shadow: "#5E5E66"
        highlight: "#2F6FC6"
        highlightedText: "#FFFFFF"
        link: "#1A5FB4"
        linkVisited: "#6A3FA8"
        toolTipBase: "#FFFFFF"
        toolTipText: "#1C1B1F"
        placeholderText: "#68686F"
        disabled.windowText: "#9A9AA2"
        disabled.text: "#9A9AA2"
        disabled.buttonText: "#9A9AA2"
        disabled.base: "#F3F3F5"
        disabled.button: "#EDEDF0"
        disabled.highlight: "#A9A9B0"
        disabled.placeholderText: "#B4B4BC"
    }

    readonly property Palette donker: Palette {
        window: "#202024"
        windowText: "#E6E6EA"
        base: "#34343A"
        alternateBase: "#2C2C31"
        text: "#E6E6EA"
        button: "#3C3C43"
        buttonText: "#E6E6EA"
        brightText: "#FFFFFF"
        light: "#55555D"
        midlight: "#46464E"
        mid: "#6A6A73"
        dark: "#101012"
        shadow: "#000000"
        highlight: "#2F6FC6"
        highlightedText: "#FFFFFF"
        link: "#8AB4F8"
        linkVisited: "#C3A6F5"
        toolTipBase: "#3C3C43"
        toolTipText: "#E6E6EA"
        placeholderText: "#A6A6AE"
        disabled.windowText: "#6E6E76"
        disabled.text: "#6E6E76"
        disabled.buttonText: "#6E6E76"
        disabled.base: "#28282D"
        disabled.button: "#2E2E34"
        disabled.highlight: "#4A4A52"
        disabled.placeholderText: "#5A5A62"
    }
}
