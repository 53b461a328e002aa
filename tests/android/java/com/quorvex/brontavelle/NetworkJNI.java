package com.quorvex.brontavelle;

import java.util.ArrayList;
import java.util.List;

/** Records the game's requests. */
public class NetworkJNI {
    public static final List<String> calls = new ArrayList<>();
    public static boolean throwing;

    public static void doJniMessage(int code, int second, int third) {
        record("message " + code + " " + second + " " + third);
    }

    public static void doLeaderBoardMsg(int board, long score) {
        record("score " + board + " " + score);
    }

    public static void doSaveGame_SaveInfo(int kind, String name, String path) {
        record("save " + kind + " " + name + " " + path);
    }

    private static void record(String call) {
        calls.add(call);
        if (throwing)
            throw new IllegalStateException("a fault of the Java side");
    }
}
