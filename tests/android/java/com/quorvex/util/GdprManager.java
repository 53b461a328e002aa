package com.quorvex.util;

/** A privacy-consent process that ends when the test says so. */
public class GdprManager {
    public static boolean ended = true;

    public static boolean consentRequest() {
        return ended;
    }

    public static boolean getConsentProcessEnd() {
        return ended;
    }
}
