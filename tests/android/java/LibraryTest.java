import com.quorvex.brontavelle.AppActivity;
import com.quorvex.brontavelle.NetworkJNI;
import com.quorvex.engine.Host;
import com.quorvex.util.AgreeManager;
import com.quorvex.util.CrossManager;
import com.quorvex.util.GdprManager;
import com.quorvex.util.MoreManager;
import com.sun.net.httpserver.HttpServer;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.util.List;
import java.util.concurrent.CompletableFuture;

/** Passes messages both ways between a virtual machine and the library; the argument names the scenario. */
public class LibraryTest extends Game {
    static final String PROGRESS = "savedGameData.txt";
    static final String LOGO_SHOWN = "message 122 0 0";

    public static void main(String[] arguments) throws Exception {
        LibraryTest.class.getDeclaredMethod(arguments[0]).invoke(null);
        Host.nativeEnd();
    }

    static void bridge() throws Exception {
        load("bridge");
        AppActivity.doneLangageCode(7);
        AppActivity.doneVerCode(42);
        AppActivity.doneInappList("1 \u20ac|\ud83d\udc8e");
        AppActivity.doneInappList(null);
        AppActivity.doneAchievementList(null);
        AppActivity.doneGooPlayMessage(null);
        AppActivity.doneGooPlayMessage(new byte[0]);
        AppActivity.doneGooPlayMessage(new byte[] {'p'});
        launch();
        run(2);
        checkEqual(NetworkJNI.calls,
            List.of("save 0 SavedGame_GameInfo " + directory.resolve(PROGRESS), LOGO_SHOWN, "message 81 0 0"));

        AppActivity.doneAchievementList("1|0");
        AppActivity.doneGooPlayMessage(new byte[] {'p', 1});
        AppActivity.doneIntMessage('z', 5, 0, 0);
        run(0.2);
        checkEqual(stored(PROGRESS, "eSaveKind_Ruby"), "45000");

        // Leaving reports the gold; what the Java side then throws must not come back out of the native.
        NetworkJNI.throwing = true;
        Host.nativePause();
        Host.nativeResume();
        check(NetworkJNI.calls.contains("score 73 2000"), "the score among " + NetworkJNI.calls);
    }

    static void privacy() throws Exception {
        GdprManager.ended = false;
        load("privacy");
        launch();
        run(2);
        check(!NetworkJNI.calls.contains(LOGO_SHOWN), "the wait for the consent process");
        GdprManager.ended = true;
        run(1);
        check(NetworkJNI.calls.contains(LOGO_SHOWN), "the logo after the wait");
    }

    static void terms() throws Exception {
        AgreeManager.language = "KO-kr";
        load("terms");
        launch();
        run(2);
        check(AgreeManager.packageAsked && !NetworkJNI.calls.contains(LOGO_SHOWN), "the terms before the logo");
    }

    static void promotion() throws Exception {
        CompletableFuture<String> fetched = new CompletableFuture<>();
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getByName("127.0.0.1"), 0), 0);
        server.createContext("/", exchange -> {
            fetched.complete(exchange.getRequestURI().getPath());
            exchange.sendResponseHeaders(404, -1);
        });
        server.start();
        try {
            Host.moreGamesHost = "http://127.0.0.1:" + server.getAddress().getPort();
            load("promotion");
            MoreManager.NativeInstallPackage(null);
            MoreManager.NativeInstallPackage("com.example.other");
            MoreManager.NativeMoreSet(null, null, null, null, null, 1);
            MoreManager.NativeMoreSet("AOS_PACKAGE", "webp", null, "com.quorvex.brontavelle", "", 1);
            CrossManager.NativeCrossSet("", "", "", 0, null, "");
            launch();
            for (int frames = 0; frames < 3000 && !fetched.isDone(); ++frames) {
                run(0.1);
                Thread.sleep(10);
            }
        } finally {
            server.stop(0);
        }
        checkEqual(fetched.getNow(""), "/moregame/main.json");
        checkEqual(stored("settings.plist", "CDN_CROSS_COUNTRY"), "NZ");
        checkEqual(stored("settings.plist", "CDN_CROSS_LANG"), "mi");
    }
}
