<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Stickers</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Virtual tuning</span></header>
<h1>Choose a sticker</h1>
<p>Click a design: it is placed on the body, behind the left wheel. You can then move it, resize it and change its colour.</p>
<div class="catalogue two">
<a class="item" href="app:stick_flammes.bmp_" title="Flames"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/flammes.bmp" width="140" height="49" alt=""></span><span>Flames</span></a>
<a class="item" href="app:stick_damier.bmp_" title="Checkers"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/damier.bmp" width="140" height="35" alt=""></span><span>Checkers</span></a>
<a class="item" href="app:stick_eclair.bmp_" title="Lightning"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/eclair.bmp" width="140" height="42" alt=""></span><span>Lightning</span></a>
<a class="item" href="app:stick_bandes.bmp_" title="Stripes"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/bandes.bmp" width="140" height="28" alt=""></span><span>Stripes</span></a>
<a class="item" href="app:stick_vitesse.bmp_" title="Speed"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/vitesse.bmp" width="140" height="42" alt=""></span><span>Speed</span></a>
<a class="item" href="app:stick_tribal.bmp_" title="Tribal"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/tribal.bmp" width="140" height="49" alt=""></span><span>Tribal</span></a>
<a class="item" href="app:stick_etoiles.bmp_" title="Stars"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/etoiles.bmp" width="140" height="42" alt=""></span><span>Stars</span></a>
<a class="item" href="app:stick_numero.bmp_" title="Race number"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/numero.bmp" width="52" height="52" alt=""></span><span>Race number</span></a>
</div>

<div class="footer-links"><a class="link" href="index_ok_en.php">← Back to the menu</a></div>
</body>
</html>
